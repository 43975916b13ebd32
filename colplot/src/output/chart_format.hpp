// The formats a chart is written in, chosen by the chart's name.
#pragma once

#include <optional>
#include <string_view>

namespace colplot {

enum class ChartFormat { svg, pdf, png };

// The format a chart's name selects: ".pdf" or ".png" in any case, ".svg"
// or no extension SVG; nothing for any other extension.
std::optional<ChartFormat> chart_format(std::string_view chart_path);

}  // namespace colplot
