/*
 * Builds the automatic axis for an extent adjusted to the given ends, then puts those ends in
 * place of the axis' own and drops every tick outside them.
 */
#include "chart/axis_range.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace colplot {

Extent ranged_extent(Extent data, std::optional<double> low, std::optional<double> high) {
  if (low && high) return Extent{*low, *high};
  // With only a low end given, high is the data's high but never below low: data 0..5 with low 8
  // gives 8..8.
  if (low) return Extent{*low, std::max(*low, data.high)};
  // With only a high end given, low is the data's low but never above high: data 0..5 with high -2
  // gives -2..-2.
  if (high) return Extent{std::min(*high, data.low), *high};
  return data;
}

Axis ranged_axis(const std::function<Axis(Extent)>& make, Extent data, std::optional<double> low,
                 std::optional<double> high) {
  Axis axis = make(ranged_extent(data, low, high));
  // With no end given the automatic axis is returned as it is, its ends on ticks that may lie
  // beyond the data.
  if (!low && !high) return axis;
  if (low) axis.low = *low;
  if (high) axis.high = *high;
  std::vector<Tick> inside;
  for (Tick& tick : axis.ticks) {
    // A tick exactly on a given end is kept, and the ticks keep their order.
    if (axis.low <= tick.value && tick.value <= axis.high) inside.push_back(std::move(tick));
  }
  axis.ticks = std::move(inside);
  return axis;
}

}  // namespace colplot
