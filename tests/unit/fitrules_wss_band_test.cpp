// The rule of the best fit and of the band above it, on fitrules alone: the
// best starts at 1.0E+30 and only a strictly lower WSS takes its place; the
// limit is (percent / 100 + 1) * best in single precision and in that order;
// a fit counts when its WSS lies strictly below the limit or equals the best.
//
// Values written as m * 2^e (an integer m below 2^24) are exact singles; in
// [2^p, 2^(p+1)) a single has the step 2^(p-23).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "fit_band_rows.hpp"
#include "fitrules/wss_band.hpp"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

float scaled(std::int32_t m, int e) { return std::ldexp(static_cast<float>(m), e); }

struct NewBestCase {
  const char* name;
  float wss;
  float best_so_far;
  bool new_best;
};

const float kBelowStart = std::nextafter(fitrules::kStartingBestWss, 0.0F);

const std::vector<NewBestCase> kNewBestCases = {
    {"lower", 1.0F, 2.0F, true},
    {"one step lower", scaled(16777215, -24), 1.0F, true},
    {"a tie", 1.0F, 1.0F, false},
    {"a tie of zeros of either sign", -0.0F, 0.0F, false},
    {"higher", 2.0F, 1.0F, false},
    {"one step under the starting best", kBelowStart, fitrules::kStartingBestWss, true},
    {"at the starting best", 1E30F, fitrules::kStartingBestWss, false},
    {"above the starting best", 2E30F, fitrules::kStartingBestWss, false},
    {"Infinity", kInf, fitrules::kStartingBestWss, false},
    {"-Infinity", -kInf, fitrules::kStartingBestWss, true},
    {"-Infinity tied", -kInf, -kInf, false},
    {"NaN against the starting best", kNaN, fitrules::kStartingBestWss, false},
    {"NaN against -Infinity", kNaN, -kInf, false},
    {"NaN against Infinity", kNaN, kInf, false},
};

TEST(FitrulesWssBand, NewBestOnlyStrictlyBelow) {
  EXPECT_EQ(fitrules::kStartingBestWss, 1E30F);
  for (const NewBestCase& c : kNewBestCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitrules::is_new_best(c.wss, c.best_so_far), c.new_best);
  }
}

struct CountCase {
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
const std::vector<CountCase> kCountCases = {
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

TEST(FitrulesWssBand, FitsStrictlyBelowTheLimitOrEqualToTheBest) {
  EXPECT_EQ(fitrules::band_limit(2.0F, 10.0F), kLimit10Of2);
  EXPECT_EQ(fitrules::band_limit(1.0F, 5.0F), kLimit5Of1);
  for (const CountCase& c : kCountCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitrules::count_within_band(c.wss, c.best, c.percent), c.count);
  }
}

// The rows both programs are run on: the best picked fit by fit from the
// starting best, its limit, and the count from it.
TEST(FitrulesWssBand, BestAndCountOnTheSharedRows) {
  for (const testsupport::FitBandRow& row : testsupport::fit_band_rows()) {
    SCOPED_TRACE(row.name);
    float best_wss = fitrules::kStartingBestWss;
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < row.wss.size(); ++i) {
      if (fitrules::is_new_best(row.wss[i], best_wss)) {
        best_wss = row.wss[i];
        best = i;
      }
    }
    EXPECT_EQ(best, row.best);
    EXPECT_EQ(best_wss, row.best_wss);
    if (row.limit) {
      EXPECT_EQ(fitrules::band_limit(best_wss, row.percent), *row.limit);
    }
    EXPECT_EQ(fitrules::count_within_band(row.wss, best_wss, row.percent), row.count);
  }
}

}  // namespace
