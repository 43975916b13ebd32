/*
 * Sums up a set of fits for the fits chart: which fit is best and which tie with it, whether the
 * WSS axis is logarithmic, the band line and the count inside it, and where each fit's WSS is
 * drawn. A first pass finds the best and the finite range, and the axis kind is then settled from
 * that range. The band is worked out next. A last pass places each fit and widens the drawn
 * extent, and the band line is added after it.
 */
#include "chart/fit_summary.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fitrules/wss_band.hpp"

namespace colplot {

FitSummary summarise_fits(const std::vector<Fit>& fits, std::optional<float> within_percent, bool log_asked) {
  FitSummary summary;
  // The finite range starts empty, so largest and smallest_positive hold only values actually
  // seen.
  double largest = -std::numeric_limits<double>::infinity();
  double smallest_positive = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < fits.size(); ++i) {
    const float w = fits[i].wss;
    // Each fit is judged against the best found so far, or fitrules' starting best before any fit
    // qualifies.
    const float best_so_far = summary.best ? fits[*summary.best].wss : fitrules::kStartingBestWss;
    if (fitrules::is_new_best(w, best_so_far)) summary.best = i;
    // NaN and ±Infinity may still be weighed as the best above, but they never widen the range.
    if (!std::isfinite(w)) continue;
    largest = std::max(largest, static_cast<double>(w));
    if (w > 0.0F) smallest_positive = std::min(smallest_positive, static_cast<double>(w));
  }
  // For example, a largest of 500 and a smallest positive of 2 gives 500 > 200, so the axis is
  // logarithmic; with no positive finite WSS, only log_asked decides.
  summary.logarithmic = log_asked || (std::isfinite(smallest_positive) && largest > 100.0 * smallest_positive);
  if (summary.best) {
    // The scan starts at the best itself, so the best is always first in tied.
    for (std::size_t i = *summary.best; i < fits.size(); ++i) {
      if (fits[i].wss == fits[*summary.best].wss) summary.tied.push_back(i);
    }
  }

  if (within_percent) {
    // Counted as wsspick counts, from its starting best when no fit is below it.
    const float best = summary.best ? fits[*summary.best].wss : fitrules::kStartingBestWss;
    std::vector<float> wss(fits.size());
    std::transform(fits.begin(), fits.end(), wss.begin(), [](const Fit& fit) { return fit.wss; });
    // The count is made whether or not a best fit exists, but a limit is set only with one.
    summary.within = fitrules::count_within_band(wss, best, *within_percent);
    if (summary.best) summary.limit = fitrules::band_limit(best, *within_percent);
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
  // The band line widens the scale only where it can be drawn: finite, and above 0 on a
  // logarithmic axis.
  if (summary.limit && std::isfinite(*summary.limit) && (!summary.logarithmic || *summary.limit > 0.0F)) {
    summary.wss.add(*summary.limit);
  }
  return summary;
}

}  // namespace colplot
