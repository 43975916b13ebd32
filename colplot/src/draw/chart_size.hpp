// A chart's size as the options ask: the default 800 x 500 units, or with
// --size a physical page whose text is --font-size points.
#pragma once

#include "draw/chart_options.hpp"
#include "svg/chart_frame.hpp"

namespace colplot {

// The text's size in points when --size gives none.
inline constexpr double kDefaultFontSize = 7;

// Sets plan's metrics, and with --size the texts a refusal names.
void size_chart(ChartPlan& plan, const ChartOptions& options);

}  // namespace colplot
