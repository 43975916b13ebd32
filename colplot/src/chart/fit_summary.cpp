#include "colplot/fit_summary.hpp"

#include <cmath>
#include <limits>

namespace colplot {

FitSummary summarise_fits(const std::vector<Fit>& fits, std::optional<float> within_percent) {
  FitSummary summary;
  double largest = -std::numeric_limits<double>::infinity();
  double smallest_positive = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < fits.size(); ++i) {
    const float w = fits[i].wss;
    if (!std::isnan(w) && (!summary.best || w < fits[*summary.best].wss)) summary.best = i;
    if (!std::isfinite(w)) continue;
    largest = std::max(largest, static_cast<double>(w));
    if (w > 0.0F) smallest_positive = std::min(smallest_positive, static_cast<double>(w));
  }
  summary.logarithmic = std::isfinite(smallest_positive) && largest > 100.0 * smallest_positive;

  if (within_percent && summary.best) {
    const float best = fits[*summary.best].wss;
    const float limit = (*within_percent / 100.0F + 1.0F) * best;
    summary.limit = limit;
    for (const Fit& fit : fits) {
      if (fit.wss < limit) ++summary.within;
    }
    if (!(best < limit)) ++summary.within;
  }

  for (const Fit& fit : fits) {
    const float w = fit.wss;
    FitPlace place = FitPlace::on_scale;
    if (std::isnan(w)) {
      place = FitPlace::nan_top;
      ++summary.nan;
    } else if (w == std::numeric_limits<float>::infinity()) {
      place = FitPlace::infinity_top;
      ++summary.infinity;
    } else if (w == -std::numeric_limits<float>::infinity() || (summary.logarithmic && w <= 0.0F)) {
      place = FitPlace::below_bottom;
      ++summary.below;
    } else {
      summary.wss.add(w);
    }
    summary.places.push_back(place);
  }
  if (summary.limit && std::isfinite(*summary.limit) && (!summary.logarithmic || *summary.limit > 0.0F)) {
    summary.wss.add(*summary.limit);
  }
  return summary;
}

}  // namespace colplot
