/*
 * Picks the chart format from the name's extension, compared letter by letter without case; the
 * lengths must match, so ".PNG" gives PNG, a name with no extension SVG, and ".jpg" or ".pngx"
 * nothing.
 */
#include "output/chart_format.hpp"

#include <algorithm>
#include <cctype>

#include "chart/chart_names.hpp"

namespace colplot {
namespace {

bool same_letters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<ChartFormat> chart_format(std::string_view chart_path) {
  const std::string_view ext = extension(chart_path);
  if (ext.empty() || same_letters(ext, ".svg")) return ChartFormat::svg;
  if (same_letters(ext, ".pdf")) return ChartFormat::pdf;
  if (same_letters(ext, ".png")) return ChartFormat::png;
  return std::nullopt;
}

}  // namespace colplot
