// Path data, made from values and a value mapping alone: lines with gaps and
// lone points, bands with bars, the fits chart's marks. The frame maps X 0
// to 4 onto 60 to 780 and Y 0 to 8 onto 410 to 50, so x = 60 + 180 X and
// y = 410 - 45 Y.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "chart/chart_geometry.hpp"
#include "chart/value_mapping.hpp"
#include "svg/path_data.hpp"

namespace {

using colplot::ValueMapping;

// A NaN or infinity in either X or Y makes that point unusable and breaks the line there.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A fresh mapping per call, over the default ChartGeometry's plot area; the axes only set the
// value ranges mapped onto it.
ValueMapping frame() {
  colplot::Axis x;
  x.low = 0;
  x.high = 4;
  colplot::Axis y;
  y.low = 0;
  y.high = 8;
  return ValueMapping(colplot::ChartGeometry{}, x, y);
}

struct TraceCase {
  const char* what;
  std::vector<float> x;
  std::vector<float> y;
  std::string d;
};

// In the infinite X case, the point (0, 1) maps to (60, 365) and stands alone before the gap, so
// it is drawn as a diamond starting 3 to its left, at 57.
TEST(ColplotPathData, TracesBreakAtGapsAndMarkLonePoints) {
  // clang-format off
  const TraceCase cases[] = {
      {"a run of three", {0, 1, 2}, {0, 2, 4}, "M60 410 240 320 420 230"},
      {"file order, not X order", {2, 0, 4}, {0, 8, 4}, "M420 410 60 50 780 230"},
      {"a NaN in Y splits the line", {0, 1, 2, 3, 4}, {1, 1, kNaN, 2, 2}, "M60 365 240 365M600 320 780 320"},
      {"an infinite X splits it too", {0, kInf, 2, 3}, {1, 1, 1, 1}, "M57 365l3 -3 3 3 -3 3ZM420 365 600 365"},
      {"lone points between gaps are diamonds", {0, 1, 2}, {1, kNaN, 2}, "M57 365l3 -3 3 3 -3 3ZM417 320l3 -3 3 3 -3 3Z"},
      {"a longer row than X: the first X-many", {0, 1}, {1, 2, 3, 4}, "M60 365 240 320"},
      {"nothing usable: nothing", {0, 1}, {kNaN, -kInf}, ""},
      {"no points", {}, {}, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    // append_trace adds to what d holds, so d starts empty for each case; cases with nothing
    // usable must leave it empty.
    std::string d;
    colplot::append_trace(d, frame(), c.x, c.y);
    EXPECT_EQ(d, c.d) << c.what;
  }
}

struct BandCase {
  const char* what;
  std::vector<float> x;
  std::vector<float> average;
  std::vector<float> std_dev;
  std::string d;
};

// For two points, 2 ± 1 at X 0 gives y 275 and 365 and 3 ± 2 at X 1 gives 185 and 365: the upper
// edge is 275 then 185, and the lower edge comes back 365, 365; one point, 5 ± 0.5 at X 4, is a
// bar from 777 to 783 between 162.5 and 207.5.
TEST(ColplotPathData, BandsGoAlongTheUpperEdgeAndBackAlongTheLower) {
  // clang-format off
  const BandCase cases[] = {
      {"two points", {0, 1}, {2, 3}, {1, 2}, "M60 275 240 185 240 365 60 365Z"},
      {"one point: a bar 6 wide", {4}, {5}, {0.5F}, "M777 162.5H783V207.5H777Z"},
      {"a NaN spread splits the band", {0, 1, 2, 3}, {2, 2, 2, 2}, {1, kNaN, 1, 1},
       "M57 275H63V365H57ZM420 275 600 275 600 365 420 365Z"},
      {"nothing in the band", {0}, {kNaN}, {1}, ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(colplot::band_path(frame(), c.x, c.average, c.std_dev), c.d) << c.what;
}

TEST(ColplotPathData, MarksOfTheFitsChart) {
  std::string d;
  // A diamond of half-size 8 about (300, 410) starts 8 to the left and moves by relative steps.
  colplot::append_diamond(d, 300, 410, 8);
  EXPECT_EQ(d, "M292 410l8 -8 8 8 -8 8Z");
  // Each append_ call adds to d, so it is cleared between marks.
  d.clear();
  // true gives a triangle 10 wide with its apex 8 above the point, false one with its apex 8
  // below.
  colplot::append_edge_triangle(d, 100, 50, true);
  EXPECT_EQ(d, "M95 50l5 -8 5 8Z");
  d.clear();
  colplot::append_edge_triangle(d, 100, 410, false);
  EXPECT_EQ(d, "M95 410l5 8 5 -8Z");
  d.clear();
  // A cross of half-size 3: two diagonals 6 long, joined by a relative move.
  colplot::append_cross(d, 100, 50, 3);
  EXPECT_EQ(d, "M97 47l6 6m0 -6l-6 6");
  // The given pixel y passes through unmapped, and the line spans the plot area from 60 to 780.
  EXPECT_EQ(colplot::across_path(frame(), 131.25), "M60 131.25H780");
}

}  // namespace
