// How data values map onto the plot area: the axes' first ticks at its
// left and bottom edges, their last ticks at its right and top edges; on a
// logarithmic axis the logarithms of the values do.
#pragma once

#include <cmath>

#include "chart/axis_ticks.hpp"
#include "chart/box.hpp"
#include "chart/chart_geometry.hpp"

namespace colplot {

// True for values that take part in the chart; NaN and the infinities leave
// a gap.
inline bool usable(float v) { return std::isfinite(v); }

struct ValueMapping {
  ValueMapping(const ChartGeometry& layout, const Axis& x_axis, const Axis& y_axis);

  double x(double value) const { return plot.left + (value - x_low) / (x_high - x_low) * (plot.right - plot.left); }
  double y(double value) const {
    if (y_log) return plot.bottom + (std::log10(value) - y_low) / (y_high - y_low) * (plot.top - plot.bottom);
    return plot.bottom + (value - y_low) / (y_high - y_low) * (plot.top - plot.bottom);
  }

  // False for a value at or below 0 on a logarithmic axis, which has no
  // place on it.
  bool shows_y(double value) const { return !y_log || value > 0; }

  Box plot;  // the plot area
  ChartMetrics metrics;
  double x_low;
  double x_high;
  bool y_log;
  double y_low;  // on a logarithmic axis, the logarithms of the ends
  double y_high;
};

}  // namespace colplot
