// Where a chart's bytes go, piece by piece: the SVG as a chart writer makes
// it, a PDF or PNG as the renderer makes it.
#pragma once

#include <functional>
#include <string_view>

namespace colplot {

// Takes the next piece; it throws to fail the chart.
using ByteSink = std::function<void(std::string_view)>;

}  // namespace colplot
