// What the fits chart shows of wsspick's fits besides their points: the
// best fit, the band above it, the values off the scale and the kind of
// WSS axis.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "chart/axis_ticks.hpp"
#include "input/excerpt_reader.hpp"

namespace colplot {

// Where a fit's WSS is drawn.
enum class FitPlace { on_scale, nan_top, infinity_top, below_bottom };

struct FitSummary {
  // The first fit of the lowest WSS below 1.0E+30, as wsspick picks its
  // best; none when every WSS is NaN or 1.0E+30 and above.
  std::optional<std::size_t> best;
  // The fits whose WSS as read equals the best's, the best first: their
  // printed digits tell them apart no further.
  std::vector<std::size_t> tied;
  // The band line: (P / 100 + 1) × the best WSS in single precision, in
  // that order, as wsspick computes its band; none without a best fit.
  std::optional<float> limit;
  // The fits in the band, each strictly under the line or equal to the best,
  // counted by wsspick's own rule whenever P is given: without a best fit,
  // wsspick's count above its starting best of 1.0E+30.
  long within = 0;
  // The WSS axis is logarithmic when asked for, or when the largest finite
  // WSS is more than 100 times the smallest positive one; a WSS of 0 or
  // below then lies below the axis, as -Infinity always does.
  bool logarithmic = false;
  std::vector<FitPlace> places;  // one a fit
  long nan = 0;
  long infinity = 0;
  long below = 0;  // -Infinity, and 0 or below on a logarithmic axis
  Extent wss;      // the values drawn on the scale, and the band line
};

FitSummary summarise_fits(const std::vector<Fit>& fits, std::optional<float> within_percent, bool log_asked = false);

}  // namespace colplot
