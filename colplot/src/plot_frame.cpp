/*
 * Left margin at least 60, widening with the longest Y label: 8 characters give 16 + 56 = 72.
 */
#include "colplot/plot_frame.hpp"

#include <algorithm>

namespace colplot {

PlotFrame::PlotFrame(const Axis& x_axis, const Axis& y_axis)
    : left(std::max(60.0, 16.0 + 7.0 * static_cast<double>(y_axis.longest_label()))),
      x_low(x_axis.low),
      x_high(x_axis.high),
      y_low(y_axis.low),
      y_high(y_axis.high) {}

}  // namespace colplot
