// What the fits chart makes of wsspick's fits: the best one, the band of
// --within, the kind of axis and the values off the scale. The best and the
// band follow wsspick's rule, on the rows wsspick's band count is run on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "chart/fit_summary.hpp"
#include "fit_band_rows.hpp"
#include "input/excerpt_reader.hpp"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::vector<colplot::Fit> fits_of(const std::vector<float>& values) {
  std::vector<colplot::Fit> fits;
  fits.reserve(values.size());
  for (const float v : values) fits.push_back({static_cast<long>(fits.size()) + 1, 0, v, ""});
  return fits;
}

TEST(ColplotFitSummary, BestBandAxisAndEdges) {
  using colplot::FitPlace;
  // 5 % above 0.5: (5 / 100 + 1) × 0.5 in single precision, 0.525; 0.52 is
  // under it, 0.525 (the same single-precision number) is not.
  const auto band = colplot::summarise_fits(fits_of({0.9F, 0.5F, 0.52F, 0.525F, 0.5F}), 5.0F);
  EXPECT_EQ(band.best, 1U);
  EXPECT_EQ(band.limit, (5.0F / 100.0F + 1.0F) * 0.5F);
  EXPECT_EQ(band.within, 3);  // 0.5, 0.52 and the second 0.5
  EXPECT_FALSE(band.logarithmic);
  EXPECT_EQ(band.wss.low, 0.5);
  EXPECT_EQ(band.wss.high, 0.9F);

  // A best of 0: the line lies on it and no fit is under it; the best
  // itself still counts.
  const auto zero = colplot::summarise_fits(fits_of({0.0F, 3.0F}), 10.0F);
  EXPECT_EQ(zero.within, 1);

  // Over 100 times the smallest positive: logarithmic, and 0 goes below.
  const auto wide = colplot::summarise_fits(fits_of({kNaN, 2.0F, 0.0F, 201.0F, kInf, -kInf}), std::nullopt);
  EXPECT_TRUE(wide.logarithmic);
  EXPECT_EQ(wide.best, 5U);
  EXPECT_FALSE(wide.limit);
  EXPECT_EQ(wide.places, (std::vector<FitPlace>{FitPlace::nan_top, FitPlace::on_scale, FitPlace::below_bottom,
                                                FitPlace::on_scale, FitPlace::infinity_top, FitPlace::below_bottom}));
  EXPECT_EQ(wide.nan, 1);
  EXPECT_EQ(wide.infinity, 1);
  EXPECT_EQ(wide.below, 2);
  // Exactly 100 times: linear, and 0 is on the scale.
  const auto hundred = colplot::summarise_fits(fits_of({2.0F, 200.0F, 0.0F}), std::nullopt);
  EXPECT_FALSE(hundred.logarithmic);
  EXPECT_EQ(hundred.places[2], FitPlace::on_scale);
  // All NaN: no best, no band.
  const auto none = colplot::summarise_fits(fits_of({kNaN}), 5.0F);
  EXPECT_FALSE(none.best);
  EXPECT_FALSE(none.limit);
  EXPECT_TRUE(none.wss.empty());
}

TEST(ColplotFitSummary, SameRowsAsWsspick) {
  for (const testsupport::FitBandRow& row : testsupport::fit_band_rows()) {
    SCOPED_TRACE(row.name);
    const auto summary = colplot::summarise_fits(fits_of(row.wss), row.percent);
    EXPECT_EQ(summary.best, row.best);
    EXPECT_EQ(summary.limit, row.limit);
    EXPECT_EQ(summary.within, row.count);
    // Without --within nothing is counted and no line drawn.
    const auto plain = colplot::summarise_fits(fits_of(row.wss), std::nullopt);
    EXPECT_EQ(plain.best, row.best);
    EXPECT_FALSE(plain.limit);
    EXPECT_EQ(plain.within, 0);
  }
}

}  // namespace

namespace {

struct TieCase {
  const char* what;
  std::vector<float> wss;
  std::vector<std::size_t> tied;
};

TEST(ColplotFitSummary, FitsEqualToTheBestAreTiedWithIt) {
  // clang-format off
  const TieCase cases[] = {
      {"one best", {200000.0F, 127176.0F, 127175.0F}, {2}},
      {"the printed 127176. twice", {200000.0F, 127176.0F, 127176.0F}, {1, 2}},
      {"three, another value between", {5.0F, 2.0F, 3.0F, 2.0F, 2.0F}, {1, 3, 4}},
      {"equal values above the best do not count", {3.0F, 1.0F, 3.0F, 3.0F}, {1}},
      {"NaN is never equal", {kNaN, kNaN}, {}},
      {"1.0E+30 is never a best", {1.0E+30F, 1.0E+30F}, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto summary = colplot::summarise_fits(fits_of(c.wss), std::nullopt);
    EXPECT_EQ(summary.tied, c.tied) << c.what;
    if (!c.tied.empty()) {
      EXPECT_EQ(summary.best, c.tied.front()) << c.what;
    }
  }
}

TEST(ColplotFitSummary, AskedForLogTheAxisIsLogarithmic) {
  const auto asked = colplot::summarise_fits(fits_of({2.0F, 3.0F, 0.0F}), std::nullopt, true);
  EXPECT_TRUE(asked.logarithmic);
  EXPECT_EQ(asked.below, 1);
  EXPECT_EQ(asked.wss.low, 2.0);
  EXPECT_EQ(asked.wss.high, 3.0);
  EXPECT_FALSE(colplot::summarise_fits(fits_of({2.0F, 3.0F, 0.0F}), std::nullopt).logarithmic);
}

}  // namespace
