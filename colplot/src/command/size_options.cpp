/*
 * Reads --size, --font-size and --dpi, refuses values that are out of range, and checks how they
 * go with --scale and the output format. read_page_size tries each entry of kLengthUnits as the
 * text's suffix, then splits the rest at the first 'x' into two sides, each checked in
 * millimetres.
 */
#include "command/size_options.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/number_text.hpp"
#include "base/usage_text.hpp"

namespace colplot {
namespace {

// A side's length, or nothing when it is no number or out of range.
std::optional<double> read_side(std::string_view text, double points_per_unit) {
  const std::optional<double> value = read_number<double>(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  // points_per_unit is points per unit and a point is 1/72 inch, so a side becomes value ×
  // points_per_unit × 25.4 / 72 mm; the range is tested in millimetres, but the value is returned
  // in the unit given.
  const double mm = *value * points_per_unit * 25.4 / 72;
  if (!(mm >= kMinSideMm && mm <= kMaxSideMm)) return std::nullopt;
  return value;
}

}  // namespace

PageSize read_page_size(std::string_view text) {
  for (const auto& [unit, name, points] : kLengthUnits) {
    // A unit matches only as a proper suffix, which leaves at least one character for the sides.
    if (text.size() <= name.size() || text.substr(text.size() - name.size()) != name) continue;
    const std::string_view sides = text.substr(0, text.size() - name.size());
    const auto cross = sides.find('x');
    // Once a unit matches, a malformed size is refused without trying any other unit.
    if (cross == std::string_view::npos) break;
    const std::optional<double> width = read_side(sides.substr(0, cross), points);
    const std::optional<double> height = read_side(sides.substr(cross + 1), points);
    if (!width || !height) break;
    return PageSize{*width, *height, unit, std::string(text)};
  }
  throw size_refused(text);
}

double read_font_size(std::string_view text) {
  const std::optional<double> value = read_number<double>(text);
  if (!value || !(*value >= kMinFontSize && *value <= kMaxFontSize)) throw font_size_refused(text);
  return *value;
}

int read_dpi(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  // The whole text must be used, so '300dpi' and ' 300' are refused, as is a value that overflows
  // int.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < kMinDpi || value > kMaxDpi) throw dpi_refused(text);
  return value;
}

void check_size_options(const ChartOptions& options, std::optional<ChartFormat> format) {
  // --scale and --size are refused together whatever the format; the --dpi check against PNG is
  // skipped when the format is unknown.
  if (options.scale && options.size) throw scale_with_size();
  if (options.font_size && !options.size) throw needs_size("--font-size");
  if (options.dpi && !options.size) throw needs_size("--dpi");
  if (options.dpi && format && format != ChartFormat::png) throw dpi_without_png();
}

}  // namespace colplot
