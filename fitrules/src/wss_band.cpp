/*
 * Computes the band limit above the best WSS and counts the fits that fall within it, following
 * the rules the header states.
 */
#include "fitrules/wss_band.hpp"

namespace fitrules {

float band_limit(float best_wss, float percent) { return (percent / 100.0F + 1.0F) * best_wss; }

std::int32_t count_within_band(std::span<const float> fit_wss, float best_wss, float percent) {
  const float limit = band_limit(best_wss, percent);
  std::int32_t count = 0;
  for (const float wss : fit_wss) {
    // With best 200 and percent 5, the limit is about 210.
    if (wss < limit || wss == best_wss) ++count;
  }
  return count;
}

}  // namespace fitrules
