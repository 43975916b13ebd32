// How many fits lie within the percentage band above the best WSS.
#pragma once

#include <cstdint>
#include <span>

namespace wsspick {

// The band limit is (percent / 100 + 1) * best, in single precision and in
// that order. A fit counts when its WSS is strictly below the limit or equal
// to the best, so the best fits count even when the limit does not exceed
// the best (a best of 0 or below).
std::int32_t count_within_band(std::span<const float> fit_wss, float best_wss, float percent);

}  // namespace wsspick
