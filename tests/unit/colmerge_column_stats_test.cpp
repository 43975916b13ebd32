// The summary statistics of one table column from its running sums over k
// files, each operation in single precision and in this order: mean = sum /
// k; t = (sum * sum) / (k * (k - 1)), the divisor formed as an integer; sd =
// sqrt(squares / (k - 1) - t), a finite term below zero taken as +0; cv = 0
// when the mean is 0, else (sd * 100) / mean.
//
// Expected values are written as m * 2^e with an integer m below 2^24, so
// each is one exact single-precision number. In [2^p, 2^(p+1)) a single has
// the step 2^(p-23): a result is the exact value in such steps, rounded to
// the nearest integer (ties to even).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "colmerge/column_stats.hpp"

namespace {

float scaled(std::int32_t m, int e) { return std::ldexp(static_cast<float>(m), e); }

// Equal as single-precision numbers, the sign of a zero included; any NaN
// equals any NaN.
bool same(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// sqrt(2) * 2^23 = 11863283.20..., so sqrt(2) rounds to 11863283 * 2^-23 and
// sqrt(0.5) to 11863283 * 2^-24. Times 100: 1186328300 steps of 2^-23 (or
// 2^-24) are 9268189.84 steps of 2^-16 (or 2^-17), which round to 9268190.
const float kSqrt2 = scaled(11863283, -23);
const float kSqrtHalf = scaled(11863283, -24);

struct Case {
  const char* name;
  float sum;
  float squares;
  std::int32_t k;
  float mean;
  float sd;
  float cv;
};

// clang-format off
const Case kCases[] = {
    // Values 2, 2, 2: t = 36 / 6 = 6, term 12 / 2 - 6 = 0.
    {"constant column, exact", 6.0F, 12.0F, 3, 2.0F, 0.0F, 0.0F},
    // Values 1 + 2^-23, three times. The running sums: sum 3 + 4 * 2^-23 (3 +
    // 3 * 2^-23 went to the even step), squares 3 + 6 * 2^-23. The mean 1 +
    // (4/3) * 2^-23 rounds to 1 + 2^-23. sum * sum = 9 + 24 * 2^-23 + 2^-42
    // rounds to 9 + 24 * 2^-23 (steps of 8 * 2^-23), and t = 1.5 + 4 * 2^-23;
    // squares / 2 = 1.5 + 3 * 2^-23. The term -2^-23 is rounding, not spread:
    // +0, so sd is 0 and not NaN.
    {"constant column, rounded below zero", scaled(6291457, -21), scaled(12582915, -22), 3,
     scaled(8388609, -23), 0.0F, 0.0F},
    // Its negative: cv is 0 / mean, a zero with the mean's sign.
    {"constant negative column", -scaled(6291457, -21), scaled(12582915, -22), 3,
     -scaled(8388609, -23), 0.0F, -0.0F},
    // Values 1 and 3: mean 2, t = 16 / 2 = 8, term 10 / 1 - 8 = 2, sd
    // sqrt(2); cv = 9268190 * 2^-16 / 2.
    {"two values", 4.0F, 10.0F, 2, 2.0F, kSqrt2, scaled(9268190, -17)},
    // Values 0.5 and 1.5: mean 1, t = 4 / 2 = 2, term 2.5 - 2 = 0.5.
    {"two values, sd below 1", 2.0F, 2.5F, 2, 1.0F, kSqrtHalf, scaled(9268190, -17)},
    // Values 1 and 2: mean 1.5, t = 9 / 2 = 4.5, term 0.5. cv = 9268190 *
    // 2^-17 / 1.5 = 12357586.67 steps of 2^-18, rounded up.
    {"two values, cv rounded", 3.0F, 5.0F, 2, 1.5F, kSqrtHalf, scaled(12357587, -18)},
    // Values -1 and 1: a mean of 0 gives a cv of 0, whatever sd is.
    {"mean of zero", 0.0F, 2.0F, 2, 0.0F, kSqrt2, 0.0F},
    // Values 1, 1 and 2: the mean 4/3 is not exact in binary32. 4/3 * 2^23 =
    // 11184810.67 rounds to 11184811. t = 16 / 6 = 8/3: 11184811 * 2^-22 too.
    // The term 3 - t = (12582912 - 11184811) * 2^-22 = 1398101 * 2^-22 is
    // exact. sd * 2^24 = sqrt(1398101 * 2^26) = sqrt(93824969867264): with
    // 9686329^2 = 93824969496241 below it by 371023, less than 9686329.25,
    // it rounds to 9686329. sd * 100 = 968632900 * 2^-24 = 15134889.06 steps
    // of 2^-18: 15134889. cv = 15134889 * 2^23 / 11184811 steps of 2^-18 =
    // 126960650944512 / 11184811 = 11351166.41, rounded down.
    {"mean not exact in binary32", 4.0F, 6.0F, 3, scaled(11184811, -23), scaled(9686329, -24), scaled(11351166, -18)},
    // Values 2^63 and 2^63 (squares 2^127 in all): sum * sum = 2^128
    // overflows, t is Infinity and the term -Infinity. The spread is unknown:
    // sd and cv are NaN.
    {"square of the sum overflows", scaled(1, 64), scaled(1, 127), 2, scaled(1, 63), kNaN, kNaN},
};
// clang-format on

TEST(ColmergeColumnStats, MeanSdAndCv) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const colmerge::ColumnStats stats = colmerge::column_stats(c.sum, c.squares, c.k);
    EXPECT_TRUE(same(stats.mean, c.mean)) << stats.mean << " for " << c.mean;
    EXPECT_TRUE(same(stats.sd, c.sd)) << stats.sd << " for " << c.sd;
    EXPECT_TRUE(same(stats.cv, c.cv)) << stats.cv << " for " << c.cv;
  }
}

}  // namespace
