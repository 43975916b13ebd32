// Where the plot area lies in the 800 × 500 picture, and how data values map
// onto it: the axes' first ticks at its left and bottom edges, their last
// ticks at its right and top edges.
#pragma once

#include "colplot/axis_ticks.hpp"

namespace colplot {

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 500;

struct PlotFrame {
  // The left edge leaves room for the longest Y label: 7 units a character
  // and 16 more, at least 60.
  PlotFrame(const Axis& x_axis, const Axis& y_axis);

  double x(double value) const { return left + (value - x_low) / (x_high - x_low) * (right - left); }
  double y(double value) const { return bottom + (value - y_low) / (y_high - y_low) * (top - bottom); }

  double left;
  double right = 780;
  double top = 50;
  double bottom = 410;
  double x_low;
  double x_high;
  double y_low;
  double y_high;
};

}  // namespace colplot
