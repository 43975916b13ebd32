/*
 * For --size, replaces the plan's metrics with physical ones computed from the page in points and
 * the font size. It keeps the SVG's width and height in the unit given, and the size and font
 * texts a refusal names.
 */
#include "draw/chart_size.hpp"

#include <charconv>

namespace colplot {
namespace {

// The shortest text that reads back as value.
std::string shortest(double value) {
  char text[32];
  // to_chars with no precision writes the shortest text that reads back the same: 7 gives '7' and
  // 6.5 gives '6.5'.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

void size_chart(ChartPlan& plan, const ChartOptions& options) {
  // Without --size the plan keeps its default metrics, and --font-size is ignored here;
  // check_size_options refuses it without --size.
  if (!options.size) return;
  const PageSize& size = *options.size;
  const double font_size = options.font_size.value_or(kDefaultFontSize);
  plan.metrics = physical_metrics(size.width_points(), size.height_points(), font_size);
  plan.metrics.svg_width = size.width;
  plan.metrics.svg_height = size.height;
  plan.metrics.svg_unit = unit_name(size.unit);
  plan.size_text = size.text;
  plan.font_text = shortest(font_size);
}

}  // namespace colplot
