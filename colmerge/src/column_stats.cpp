/*
 * Gives the mean, sample standard deviation and CV % of one column from its sum and sum of
 * squares.
 */
#include "colmerge/column_stats.hpp"

#include <cmath>

namespace colmerge {

ColumnStats column_stats(float sum, float squares, std::int32_t k) {
  ColumnStats stats{};
  stats.mean = sum / static_cast<float>(k);
  const float t = (sum * sum) / static_cast<float>(k * (k - 1));
  float term = squares / static_cast<float>(k - 1) - t;
  // Rounding can leave a slightly negative variance, so a finite one is clamped to make sqrt give
  // 0.
  if (term < 0.0F && std::isfinite(term)) term = 0.0F;
  stats.sd = std::sqrt(term);
  stats.cv = stats.mean == 0.0F ? 0.0F : (stats.sd * 100.0F) / stats.mean;
  return stats;
}

}  // namespace colmerge
