// The band about each Average: the words --band takes, Student's t
// quantile against the printed table of t(0.975, ν) (three decimals), and
// the factor the Std Dev is multiplied by for each kind and number of runs.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "chart/band_statistic.hpp"

namespace {

using colplot::band_factor;
using colplot::band_kind;
using colplot::BandKind;
using colplot::t_quantile_975;

TEST(ColplotBand, WordsOfBand) {
  EXPECT_EQ(band_kind("sd"), BandKind::std_dev);
  EXPECT_EQ(band_kind("sem"), BandKind::sem);
  EXPECT_EQ(band_kind("ci95"), BandKind::ci95);
  EXPECT_EQ(band_kind("none"), BandKind::none);
  for (const char* other : {"", "SD", "se", "ci", "ci 95", "sd ", "std"}) {
    EXPECT_EQ(band_kind(other), std::nullopt) << "'" << other << "'";
  }
  EXPECT_EQ(colplot::band_name(BandKind::std_dev), "\xC2\xB1 1 std dev");
  EXPECT_EQ(colplot::band_name(BandKind::sem), "\xC2\xB1 1 SEM");
  EXPECT_EQ(colplot::band_name(BandKind::ci95), "95 % CI of the mean");
  EXPECT_EQ(colplot::band_name(BandKind::none), "");
}

struct PrintedT {
  long degrees_of_freedom;
  double t;  // as printed, to three decimals
};

TEST(ColplotBand, StudentsTAgreesWithThePrintedTable) {
  const PrintedT table[] = {{1, 12.706}, {2, 4.303}, {3, 3.182}, {4, 2.776}, {9, 2.262}, {29, 2.045}, {120, 1.980}};
  for (const PrintedT& row : table) {
    EXPECT_NEAR(t_quantile_975(row.degrees_of_freedom), row.t, 0.0005) << "nu = " << row.degrees_of_freedom;
  }
  // Towards the normal distribution's 1.960 as ν grows, from above.
  double previous = t_quantile_975(120);
  for (const long nu : {1000L, 100000L, 10000000L}) {
    const double t = t_quantile_975(nu);
    EXPECT_LT(t, previous) << nu;
    EXPECT_GT(t, 1.95996) << nu;
    previous = t;
  }
  EXPECT_NEAR(previous, 1.960, 0.0005);
}

TEST(ColplotBand, FactorOfTheStdDevByKindAndRuns) {
  EXPECT_EQ(band_factor(BandKind::std_dev, 1), 1.0);
  EXPECT_EQ(band_factor(BandKind::std_dev, 30), 1.0);
  EXPECT_EQ(band_factor(BandKind::sem, 4), 0.5);
  EXPECT_NEAR(*band_factor(BandKind::sem, 2), 1 / std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(*band_factor(BandKind::ci95, 4), 3.182 / 2, 0.0005 / 2);
  EXPECT_NEAR(*band_factor(BandKind::ci95, 10), 2.262 / std::sqrt(10.0), 0.0005);
  EXPECT_NEAR(*band_factor(BandKind::ci95, 2), 12.706 / std::sqrt(2.0), 0.0005);
  // One run has no SEM and no confidence interval; no band, no factor.
  EXPECT_EQ(band_factor(BandKind::sem, 1), std::nullopt);
  EXPECT_EQ(band_factor(BandKind::ci95, 1), std::nullopt);
  EXPECT_EQ(band_factor(BandKind::none, 4), std::nullopt);
}

}  // namespace
