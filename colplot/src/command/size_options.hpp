// The options of a chart at a physical size: --size, --font-size and
// --dpi, and how they go with --scale and the chart's format.
#pragma once

#include <optional>
#include <string_view>

#include "chart/page_size.hpp"
#include "draw/chart_options.hpp"
#include "output/chart_format.hpp"

namespace colplot {

inline constexpr double kMinFontSize = 5;
inline constexpr double kMaxFontSize = 24;
inline constexpr int kMinDpi = 72;
inline constexpr int kMaxDpi = 1200;

// WIDTHxHEIGHT and a unit, as "89x60mm". Throws UsageError for any other
// text or a side out of range.
PageSize read_page_size(std::string_view text);
// Points, from kMinFontSize to kMaxFontSize.
double read_font_size(std::string_view text);
// A whole number from kMinDpi to kMaxDpi.
int read_dpi(std::string_view text);

// --font-size and --dpi go with --size alone, --dpi with a PNG alone,
// --scale never with --size. format: nothing for a name whose extension is
// refused later.
void check_size_options(const ChartOptions& options, std::optional<ChartFormat> format);

}  // namespace colplot
