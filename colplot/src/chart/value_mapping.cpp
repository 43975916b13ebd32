/*
 * Copies the plot area, metrics and axis ends into the mapping; a logarithmic Y axis keeps the
 * base-10 logarithms of its ends, which is what y() compares against.
 */
#include "chart/value_mapping.hpp"

namespace colplot {

ValueMapping::ValueMapping(const ChartGeometry& layout, const Axis& x_axis, const Axis& y_axis)
    : plot(layout.plot),
      metrics(layout.metrics),
      x_low(x_axis.low),
      x_high(x_axis.high),
      y_log(y_axis.logarithmic),
      y_low(y_axis.logarithmic ? std::log10(y_axis.low) : y_axis.low),
      y_high(y_axis.logarithmic ? std::log10(y_axis.high) : y_axis.high) {}

}  // namespace colplot
