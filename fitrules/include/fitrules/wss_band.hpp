// Which fit of a report has the best WSS, and the percentage band above it.
#pragma once

#include <cstdint>
#include <span>

namespace fitrules {

// The best WSS before any fit; with no fit below it the best stays here.
inline constexpr float kStartingBestWss = 1.0E+30F;

// True when a fit's WSS takes the place of the best so far: only a strictly
// lower one does, so of equal fits the first stays the best, and NaN, or a
// WSS of 1.0E+30 or more against the starting best, never becomes it.
constexpr bool is_new_best(float wss, float best_so_far) { return wss < best_so_far; }

// (percent / 100 + 1) * best, in single precision and in that order.
float band_limit(float best_wss, float percent);

// A fit counts when its WSS lies strictly below the band limit or equals the
// best, so the best fits count even when the limit does not exceed the best
// (a best of 0 or below). NaN never counts.
std::int32_t count_within_band(std::span<const float> fit_wss, float best_wss, float percent);

}  // namespace fitrules
