// An axis whose ends the user may give: a given end is the axis' end
// exactly, an end left out is chosen from the data as for an automatic
// axis, and the ticks are those of that automatic axis that fall inside.
#pragma once

#include <functional>
#include <optional>

#include "chart/axis_ticks.hpp"

namespace colplot {

// The extent an axis is made for: from the given low end (or the data's
// low end) to the given high end (or the data's high end). Data beyond a
// given end does not stretch the other end.
Extent ranged_extent(Extent data, std::optional<double> low, std::optional<double> high);

// make(extent) is the automatic axis (make_axis, make_log_axis, ...); its
// ends are replaced by the given ones and its ticks kept inside them.
Axis ranged_axis(const std::function<Axis(Extent)>& make, Extent data, std::optional<double> low,
                 std::optional<double> high);

}  // namespace colplot
