// Axes to a given range: a given end is the axis' end exactly, an end left
// out is the automatic one for the data from the given end, and only the
// automatic axis' ticks inside the ends are kept. Worked by hand from the
// tick rule (steps of 1, 2 or 5 times a power of ten, at most 7 intervals).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/axis_range.hpp"
#include "chart/axis_ticks.hpp"

namespace {

using colplot::Axis;
using colplot::Extent;

std::vector<std::string> labels_of(const Axis& axis) {
  std::vector<std::string> labels;
  for (const auto& tick : axis.ticks) labels.push_back(tick.label);
  return labels;
}

struct RangeCase {
  const char* what;
  Extent data;
  std::optional<double> low;
  std::optional<double> high;
  std::vector<std::string> labels;
  double axis_low;
  double axis_high;
};

Axis linear(Extent extent) { return colplot::make_axis(extent); }

TEST(ColplotAxisRange, GivenEndsAreTheAxisEnds) {
  const std::nullopt_t none = std::nullopt;
  // clang-format off
  const RangeCase cases[] = {
      {"no range: the automatic axis", {3, 17}, none, none, {"0", "5", "10", "15", "20"}, 0, 20},
      {"0: : from 0 to the automatic top", {3, 17}, 0.0, none, {"0", "5", "10", "15", "20"}, 0, 20},
      {"5: : 5 to 17 gives steps of 2, 5 to 18", {3, 17}, 5.0, none,
       {"6", "8", "10", "12", "14", "16", "18"}, 5, 18},
      {":12 : 3 to 12 gives steps of 2, the automatic bottom 2", {3, 17}, none, 12.0,
       {"2", "4", "6", "8", "10", "12"}, 2, 12},
      {"2.5:7.5 : steps of 1, the ends between ticks", {3, 17}, 2.5, 7.5,
       {"3", "4", "5", "6", "7"}, 2.5, 7.5},
      {"-1:0.3 : steps of 0.2, 0.3 no tick", {3, 17}, -1.0, 0.3,
       {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2"}, -1, 0.3},
      {"40: above all the data: 40 ± 1 in steps of 0.5, from 40", {3, 17}, 40.0, none,
       {"40", "40.5", "41"}, 40, 41},
      {"no data, 0:1", {}, 0.0, 1.0, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, 0, 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Axis axis = colplot::ranged_axis(linear, c.data, c.low, c.high);
    EXPECT_EQ(labels_of(axis), c.labels) << c.what;
    EXPECT_EQ(axis.low, c.axis_low) << c.what;
    EXPECT_EQ(axis.high, c.axis_high) << c.what;
  }
}

TEST(ColplotAxisRange, LogAndWholeAxesTakeRangesToo) {
  const auto log = [](Extent extent) { return colplot::make_log_axis(extent, colplot::LogTicks::with_2_and_5); };
  const Axis from_one = colplot::ranged_axis(log, {0.5, 40}, 1.0, std::nullopt);
  EXPECT_EQ(labels_of(from_one), (std::vector<std::string>{"1", "2", "5", "10", "20", "50", "100"}));
  EXPECT_EQ(from_one.low, 1);
  EXPECT_EQ(from_one.high, 100);
  EXPECT_TRUE(from_one.logarithmic);
  const Axis cut = colplot::ranged_axis(log, {0.5, 40}, 3.0, 30.0);
  EXPECT_EQ(labels_of(cut), (std::vector<std::string>{"5", "10", "20"}));
  EXPECT_EQ(cut.low, 3);
  EXPECT_EQ(cut.high, 30);
  const Axis fits =
      colplot::ranged_axis([](Extent extent) { return colplot::make_whole_axis(extent); }, {0, 6}, 1.5, 4.0);
  EXPECT_EQ(labels_of(fits), (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(fits.low, 1.5);
  EXPECT_EQ(fits.high, 4);
}

}  // namespace
