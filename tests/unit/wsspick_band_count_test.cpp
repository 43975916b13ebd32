// How many fits lie within the percentage band above the best WSS. The limit
// is (percent / 100 + 1) * best in single precision and in that order; a fit
// counts when its WSS lies strictly below the limit or equals the best.
//
// Values written as m * 2^e (an integer m below 2^24) are exact singles; in
// [2^p, 2^(p+1)) a single has the step 2^(p-23).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "fit_band_rows.hpp"
#include "fitrules/band.hpp"
#include "wsspick/report_scan.hpp"

namespace {

float scaled(std::int32_t m, int e) { return std::ldexp(static_cast<float>(m), e); }

struct Case {
  const char* name;
  std::vector<float> wss;
  float best;
  float percent;
  std::int32_t count;
};

// 10 / 100 = 13421772.8 steps of 2^-27: 13421773 * 2^-27. Plus 1: 1 +
// 838860.81 steps of 2^-23, so 9227469 * 2^-23; times 2 the limit is 9227469
// * 2^-22, which is also the single nearest 2.2 (2.2 * 2^22 = 9227468.8).
const float kLimit10Of2 = scaled(9227469, -22);
// 5 / 100 = 13421772.8 steps of 2^-28: 13421773 * 2^-28. Plus 1: 1 +
// 419430.41 steps of 2^-23, so 8808038 * 2^-23 = 1.04999995..., the single
// nearest 1.05; times 1 it is the limit.
const float kLimit5Of1 = scaled(8808038, -23);

// clang-format off
const std::vector<Case> kCases = {
    {"no fit", {}, 1.0F, 5.0F, 0},
    {"the best alone", {3.5F}, 3.5F, 5.0F, 1},
    {"equal to the limit is out, one step below is in",
     {2.0F, kLimit10Of2, scaled(9227468, -22)},
     2.0F,
     10.0F,
     2},
    {"5 % above 1",
     {1.0F, scaled(8808037, -23), kLimit5Of1, scaled(8808039, -23), 1.04F},
     1.0F,
     5.0F,
     3},
    // 150 / 100 + 1 = 2.5 and 2.5 * 0.5 = 1.25, all exact.
    {"a wide band", {1.0F, 0.5F, 1.25F, 1.2F, 2.0F}, 0.5F, 150.0F, 3},
    // With a best of 0 the limit is 0: only the fits equal to the best count.
    {"best of zero", {1.0F, 0.0F, 0.0F, 0.5F}, 0.0F, 50.0F, 2},
    // 50 / 100 + 1 = 1.5; the limit -3 lies below the best, which still counts.
    {"best below zero", {-2.0F, -2.5F, -3.0F, -4.0F}, -2.0F, 50.0F, 2},
    // A best of 1.0E+30 that no fit lowered: fits above it lie outside a band
    // of 5 %.
    {"every fit above the best", {2e30F, 3e30F}, 1e30F, 5.0F, 0},
};
// clang-format on

TEST(WsspickBandCount, FitsStrictlyBelowTheLimitOrEqualToTheBest) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitrules::count_within_band(c.wss, c.best, c.percent), c.count);
  }
}

// The rows colplot's fit summary is run on too: wsspick's best starts at
// 1.0E+30 and the count starts from the best the scan keeps.
TEST(WsspickBandCount, SameRowsAsColplot) {
  EXPECT_EQ(wsspick::ScanState{}.best_wss, 1E30F);
  for (const testsupport::FitBandRow& row : testsupport::fit_band_rows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fitrules::count_within_band(row.wss, row.best_wss, row.percent), row.count);
    if (row.best) {
      EXPECT_EQ(row.wss[*row.best], row.best_wss);
    }
  }
}

}  // namespace
