// The band drawn about each table's Average: which statistic it shows, and
// its half-height as a multiple of the table's Std Dev row (the sample
// standard deviation of its n runs, divided by n - 1).
#pragma once

#include <optional>
#include <string_view>

namespace colplot {

enum class BandKind { std_dev, sem, ci95, none };

// The kind --band names ("sd", "sem", "ci95", "none"); nullopt for any other
// word.
std::optional<BandKind> band_kind(std::string_view word);

// t(0.975, degrees_of_freedom), the quantile of Student's t distribution
// that a 95 % confidence interval of a mean reaches; degrees_of_freedom is
// above 0.
double t_quantile_975(long degrees_of_freedom);

// The band's half-height over the Std Dev for a table of `runs` runs: 1 for
// std_dev, 1/sqrt(n) for sem, t(0.975, n - 1)/sqrt(n) for ci95; nullopt for
// none and where one run forms no SEM or confidence interval.
std::optional<double> band_factor(BandKind kind, long runs);

// The legend's name of the band ("" for none).
std::string_view band_name(BandKind kind);

}  // namespace colplot
