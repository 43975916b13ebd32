// Tick choice: a table of extents and the ticks each one gets, worked out by
// hand (the smallest step of 1, 2 or 5 times a power of ten that covers the
// extent with at most 7 intervals; labels in the shorter notation).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "chart/axis_ticks.hpp"

namespace {

using colplot::Axis;
using colplot::Extent;
using colplot::make_axis;

// One row of the table: a description shown on failure, the extent handed to make_axis, and the
// tick labels expected in order.
struct TickCase {
  const char* what;
  Extent extent;
  std::vector<std::string> labels;
};

// Collects the labels in tick order, so a whole axis is checked with one EXPECT_EQ and a failure
// prints both lists.
std::vector<std::string> labels_of(const Axis& axis) {
  std::vector<std::string> labels;
  for (const auto& tick : axis.ticks) labels.push_back(tick.label);
  return labels;
}

// Each row is worked by hand. For example, -3 to 7 with step 1 needs 10 intervals, more than 7.
// Step 2 rounds the ends out to the multiples -4 and 8, which gives 6 intervals, so the axis runs
// -4 to 8.
const TickCase kCases[] = {
    {"0 to 1: 0.1 needs 10 steps, 0.2 needs 5", {0.0, 1.0}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
    {"0 to 10", {0.0, 10.0}, {"0", "2", "4", "6", "8", "10"}},
    {"-3 to 7 widens to -4 and 8", {-3.0, 7.0}, {"-4", "-2", "0", "2", "4", "6", "8"}},
    {"negative only, 5 apart", {-7.5, -2.5}, {"-8", "-7", "-6", "-5", "-4", "-3", "-2"}},
    {"equal ends span the value ± 1", {3.0, 3.0}, {"2", "2.5", "3", "3.5", "4"}},
    {"no value at all spans -1 to 1", Extent{}, {"-1", "-0.5", "0", "0.5", "1"}},
    // The single-precision 0.1 and 0.3 lie a little above the decimals; the
    // ticks 0.1 and 0.3 still reach them.
    {"single-precision 0.1 to 0.3", {double{0.1F}, double{0.3F}}, {"0.1", "0.15", "0.2", "0.25", "0.3"}},
    {"plain labels 3 longer than exponent ones stay plain",
     {0.0, 100000.0},
     {"0", "20000", "40000", "60000", "80000", "100000"}},
    {"plain labels 5 longer turn to exponents", {0.0, 1e7}, {"0", "2e6", "4e6", "6e6", "8e6", "1e7"}},
    {"0.00005 is 3 longer than 5e-5: plain",
     {double{1e-5F}, double{5e-5F}},
     {"0.00001", "0.00002", "0.00003", "0.00004", "0.00005"}},
    {"0.000005 is 4 longer than 5e-6: exponents",
     {double{1e-6F}, double{5e-6F}},
     {"1e-6", "2e-6", "3e-6", "4e-6", "5e-6"}},
    // Two neighbouring single-precision numbers: a step finer than single
    // precision, compared exactly.
    {"1 and the next single-precision number",
     {1.0, double{std::nextafter(1.0F, 2.0F)}},
     {"1", "1.00000002", "1.00000004", "1.00000006", "1.00000008", "1.0000001", "1.00000012"}},
    {"nearly the whole single-precision range",
     {double{-3e38F}, double{3e38F}},
     {"-3e38", "-2e38", "-1e38", "0", "1e38", "2e38", "3e38"}},
};

// ASSERT_FALSE leaves the test at the first empty axis, so front() and back() below are never
// called on an empty vector.
TEST(ColplotAxisTicks, RangesGetTheExpectedTicks) {
  for (const auto& c : kCases) {
    const Axis axis = make_axis(c.extent);
    EXPECT_EQ(labels_of(axis), c.labels) << c.what;
    ASSERT_FALSE(axis.ticks.empty()) << c.what;
    // Every tick's value is its label read back, and the axis runs from the
    // first tick to the last.
    for (const auto& tick : axis.ticks) {
      // Reading a label back must give exactly the tick's double. A label therefore never shows a
      // rounded value, as in the "1.00000002" row, where a single-precision step must still print
      // distinctly.
      EXPECT_EQ(tick.value, std::strtod(tick.label.c_str(), nullptr)) << c.what << ": " << tick.label;
    }
    // For the automatic linear axis, both ends sit on ticks, unlike ranged axes, whose given ends
    // may fall between ticks.
    EXPECT_EQ(axis.low, axis.ticks.front().value) << c.what;
    EXPECT_EQ(axis.high, axis.ticks.back().value) << c.what;
  }
}

// Beyond 2^40, ± 1 would be lost in double precision; the axis still spans
// the value with distinct, increasing ticks.
TEST(ColplotAxisTicks, EqualEndsOfHugeValuesStillGiveAnAxis) {
  // The values cover large, negative and the largest single-precision value. At each of them,
  // adding 1 to the double is lost, so the span must come from something other than ± 1.
  for (const float v : {1e30F, -3e38F, std::numeric_limits<float>::max()}) {
    const Axis axis = make_axis(Extent{v, v});
    // There must be at least two ticks to make an axis, and at most 8, which is 7 intervals plus
    // one.
    ASSERT_GE(axis.ticks.size(), 2U) << v;
    EXPECT_LE(axis.ticks.size(), 8U) << v;
    // Strict inequalities: an axis whose ends both equal the value would pass a non-strict check.
    EXPECT_LT(axis.low, double{v}) << v;
    EXPECT_GT(axis.high, double{v}) << v;
    // Neighbouring ticks must differ in value and in label, so no two ticks print the same text at
    // this magnitude.
    for (std::size_t i = 1; i < axis.ticks.size(); ++i) {
      EXPECT_LT(axis.ticks[i - 1].value, axis.ticks[i].value) << v;
      EXPECT_NE(axis.ticks[i - 1].label, axis.ticks[i].label) << v;
    }
  }
}

// A tick value is written as the integer n times ten to the exponent. For example, {12, 3} is
// 12000, which is "12000" plain and "1.2e4" in exponent form.
struct LabelCase {
  std::int64_t n;
  int exponent;
  const char* plain;
  const char* scientific;
};

// Trailing zeros are dropped in both notations: {100, -2} is 1, so "1" and "1e0". Zero is "0"
// whatever the exponent.
const LabelCase kLabels[] = {
    {0, 5, "0", "0"},
    {15, -1, "1.5", "1.5e0"},
    {-15, -1, "-1.5", "-1.5e0"},
    {100, -2, "1", "1e0"},
    {5, -3, "0.005", "5e-3"},
    {12, 3, "12000", "1.2e4"},
    {15, -8, "0.00000015", "1.5e-7"},
    {20, 5, "2000000", "2e6"},
    {-3, 38, "-300000000000000000000000000000000000000", "-3e38"},
    {100000012, -8, "1.00000012", "1.00000012e0"},
};

// The labels come straight from n and exponent, without passing through a double, so even the
// 39-digit plain form of -3e38 is exact.
TEST(ColplotAxisTicks, LabelsInBothNotationsAreAsShortAsTheyCanBe) {
  for (const auto& c : kLabels) {
    EXPECT_EQ(colplot::plain_label(c.n, c.exponent), c.plain) << c.n << "e" << c.exponent;
    EXPECT_EQ(colplot::exponent_label(c.n, c.exponent), c.scientific) << c.n << "e" << c.exponent;
  }
}

// Whole-number axes (fit numbers) and logarithmic axes (WSS over more than
// two decades), worked out by hand.
struct AxisCase {
  const char* what;
  Axis axis;
  std::vector<std::string> labels;
  double low;
  double high;
};

// Whole-number axes never step below 1: fits 0 to 3 give steps of 1, not 0.5, and a single fit at
// 1 is widened to 0 to 2. From 0 to 12 the ordinary step choice gives 2.
TEST(ColplotAxisTicks, WholeAndLogarithmicAxes) {
  // clang-format off
  const AxisCase cases[] = {
      {"fits 0 to 4: steps of 1", colplot::make_whole_axis({0.0, 4.0}), {"0", "1", "2", "3", "4"}, 0, 4},
      {"one fit: 0 to 2 around it", colplot::make_whole_axis({1.0, 1.0}), {"0", "1", "2"}, 0, 2},
      {"fits 0 to 3, never half a fit", colplot::make_whole_axis({0.0, 3.0}), {"0", "1", "2", "3"}, 0, 3},
      {"fits 0 to 12: the ordinary steps, 2 here", colplot::make_whole_axis({0.0, 12.0}),
       {"0", "2", "4", "6", "8", "10", "12"}, 0, 12},
      {"0.5 to 1000: the decades 0.1 to 1000", colplot::make_log_axis({0.5, 1000.0}),
       {"0.1", "1", "10", "100", "1000"}, 0.1, 1000},
      {"1 to 100 exactly: the ends are ticks", colplot::make_log_axis({1.0, 100.0}), {"1", "10", "100"}, 1, 100},
      {"within one decade: that decade", colplot::make_log_axis({2.0, 3.0}), {"1", "10"}, 1, 10},
      {"1e-3 to 1e11: 14 decades, every second; plain labels would be 9 longer", colplot::make_log_axis({1e-3, 1e11}),
       {"1e-4", "1e-2", "1e0", "1e2", "1e4", "1e6", "1e8", "1e10", "1e12"}, 1e-4, 1e12},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Each axis was built when the table was built; the loop only compares it.
    EXPECT_EQ(labels_of(c.axis), c.labels) << c.what;
    EXPECT_EQ(c.axis.low, c.low) << c.what;
    EXPECT_EQ(c.axis.high, c.high) << c.what;
  }
  // The linear and whole-number builders leave the flag false, and only the log builder sets it.
  EXPECT_TRUE(colplot::make_log_axis({0.5, 1000.0}).logarithmic);
  EXPECT_FALSE(colplot::make_whole_axis({0.0, 4.0}).logarithmic);
}

}  // namespace

namespace {

// The rows show that 2 and 5 are added within each decade up to three decades. At four decades or
// more the axis shows powers of ten alone, as it does with the default tick choice.
TEST(ColplotAxisTicks, LogAxesWithTwoAndFiveWhereThereIsRoom) {
  using colplot::LogTicks;
  using colplot::make_log_axis;
  // clang-format off
  const AxisCase cases[] = {
      {"3 to 40: two decades, 1, 2 and 5 in each", make_log_axis({3.0, 40.0}, LogTicks::with_2_and_5),
       {"1", "2", "5", "10", "20", "50", "100"}, 1, 100},
      {"0.02 to 7: three decades, the most that have room", make_log_axis({0.02, 7.0}, LogTicks::with_2_and_5),
       {"0.01", "0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10"}, 0.01, 10},
      {"1 to 10000: four decades, powers of ten alone", make_log_axis({1.0, 10000.0}, LogTicks::with_2_and_5),
       {"1", "10", "100", "1000", "10000"}, 1, 10000},
      {"0.5 to 1e6: seven decades, powers alone", make_log_axis({0.5, 1e6}, LogTicks::with_2_and_5),
       {"0.1", "1", "10", "100", "1000", "10000", "100000", "1000000"}, 0.1, 1e6},
      {"2e6 to 3e7: exponent labels, 2 and 5 too", make_log_axis({2e6, 3e7}, LogTicks::with_2_and_5),
       {"1e6", "2e6", "5e6", "1e7", "2e7", "5e7", "1e8"}, 1e6, 1e8},
      {"3 to 40 with powers alone", make_log_axis({3.0, 40.0}), {"1", "10", "100"}, 1, 100},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(labels_of(c.axis), c.labels) << c.what;
    EXPECT_EQ(c.axis.low, c.low) << c.what;
    EXPECT_EQ(c.axis.high, c.high) << c.what;
    EXPECT_TRUE(c.axis.logarithmic) << c.what;
  }
}

}  // namespace
