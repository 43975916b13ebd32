/*
 * Turns the --band word into a BandKind, and pairs a kind with a table's run count to give the
 * band's half-height as a multiple of its Std Dev, plus the band's legend name. band_factor calls
 * t_quantile_975 only after fewer than two runs have returned nullopt, so the degrees of freedom
 * it passes are at least 1.
 */
#include "chart/band_statistic.hpp"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace colplot {

std::optional<BandKind> band_kind(std::string_view word) {
  if (word == "sd") return BandKind::std_dev;
  if (word == "sem") return BandKind::sem;
  if (word == "ci95") return BandKind::ci95;
  if (word == "none") return BandKind::none;
  return std::nullopt;
}

double t_quantile_975(long degrees_of_freedom) {
  const boost::math::students_t_distribution<double> distribution(static_cast<double>(degrees_of_freedom));
  return boost::math::quantile(distribution, 0.975);
}

std::optional<double> band_factor(BandKind kind, long runs) {
  if (kind == BandKind::std_dev) return 1.0;
  if (kind == BandKind::none || runs < 2) return std::nullopt;
  const double root_n = std::sqrt(static_cast<double>(runs));
  // For 4 runs, sem gives 1/2 and ci95 gives t(0.975, 3)/2.
  return kind == BandKind::sem ? 1.0 / root_n : t_quantile_975(runs - 1) / root_n;
}

std::string_view band_name(BandKind kind) {
  switch (kind) {
    case BandKind::std_dev:
      return "\xC2\xB1 1 std dev";
    case BandKind::sem:
      return "\xC2\xB1 1 SEM";
    case BandKind::ci95:
      return "95 % CI of the mean";
    case BandKind::none:
      return "";
  }
  // Reached only by a value outside the four enumerators, since each case returns.
  return "";
}

}  // namespace colplot
