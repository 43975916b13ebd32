// The best WSS of a report's fits and the percentage band above it.
#pragma once

#include <cstdint>
#include <span>

namespace fitrules {

// The best WSS before any fit. A fit becomes the best only when its WSS lies
// strictly below the best so far, so a fit of 1.0E+30 or more, or NaN, is
// never the best, and with no other fit the best stays at this value.
inline constexpr float kStartingBestWss = 1.0E+30F;

// (percent / 100 + 1) * best, in single precision and in that order.
float band_limit(float best_wss, float percent);

// A fit counts when its WSS lies strictly below the band limit or equals the
// best, so the best fits count even when the limit does not exceed the best
// (a best of 0 or below). NaN never counts.
std::int32_t count_within_band(std::span<const float> fit_wss, float best_wss, float percent);

}  // namespace fitrules
