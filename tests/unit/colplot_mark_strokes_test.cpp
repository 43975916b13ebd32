// The strokes of marked runs: one mark keeps its table's mark colour; two
// or more each get a dark colour of their own, none a table's hue nor akin
// to a hue the chart's tables use, black first with several tables, and
// the same colours again, dashed, once they run out. At a printed size the
// dashes and the labels' leader lines are drawn in proportion to the
// thinner lines.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart_metrics.hpp"
#include "svg/style.hpp"

namespace {

using Strokes = std::vector<std::pair<std::string, std::string>>;

Strokes strokes_of(std::size_t tables, std::size_t marks) {
  Strokes strokes;
  for (const colplot::MarkStroke& stroke : colplot::mark_strokes(tables, marks))
    strokes.emplace_back(stroke.colour, stroke.dashes);
  return strokes;
}

std::string upper(std::string_view colour) {
  std::string text(colour);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(ColplotMarkStrokes, EachTableCountHasItsColours) {
  const std::string blue = "#1F3F8F";
  const std::string purple = "#762A83";
  const std::string green = "#1B7837";
  const std::string brown = "#8C510A";
  const std::string black = "#000000";
  const std::string teal = "#00666B";
  const std::pair<std::pair<std::size_t, std::size_t>, Strokes> cases[] = {
      {{1, 0}, {}},
      {{1, 1}, {{"#0072B2", ""}}},
      {{2, 1}, {{black, ""}}},
      {{1, 6}, {{blue, ""}, {purple, ""}, {green, ""}, {brown, ""}, {black, ""}, {teal, ""}}},
      // Orange and sky blue: dark blue, brown and dark teal are left out.
      {{2, 6}, {{black, ""}, {purple, ""}, {green, ""}, {black, "8 4"}, {purple, "8 4"}, {green, "8 4"}}},
      // And bluish green: dark green too.
      {{3, 5}, {{black, ""}, {purple, ""}, {black, "8 4"}, {purple, "8 4"}, {black, "2 3"}}},
      {{5, 3}, {{black, ""}, {purple, ""}, {black, "8 4"}}},
      // And reddish purple: black alone, in six dashes.
      {{6, 6}, {{black, ""}, {black, "8 4"}, {black, "2 3"}, {black, "8 3 2 3"}, {black, "12 4"}, {black, "4 2 1 2"}}},
  };
  for (const auto& [asked, expected] : cases) {
    EXPECT_EQ(strokes_of(asked.first, asked.second), expected) << asked.first << " tables, " << asked.second;
  }
}

TEST(ColplotMarkStrokes, NoneIsAHueOfTheChartsTables) {
  const std::vector<std::string_view> one_table = {colplot::kSeriesColour, colplot::kAverageColour,
                                                   colplot::kBandColour};
  for (std::size_t tables = 1; tables <= colplot::kConditionColours.size(); ++tables) {
    std::vector<std::string_view> hues = one_table;
    if (tables > 1) hues.assign(colplot::kConditionColours.begin(), colplot::kConditionColours.end());
    for (std::size_t marks = 1; marks <= 6; ++marks) {
      const Strokes strokes = strokes_of(tables, marks);
      ASSERT_EQ(strokes.size(), marks);
      for (std::size_t m = 0; m < marks; ++m) {
        for (const std::string_view hue : hues) EXPECT_NE(upper(strokes[m].first), upper(hue)) << tables;
        // Two marks alike in colour and dashes could not be told apart.
        for (std::size_t n = 0; n < m; ++n) EXPECT_NE(strokes[m], strokes[n]) << tables << " tables, " << marks;
      }
    }
  }
}

TEST(ColplotMarkStrokes, DashesAndLeadersAtEachSize) {
  const colplot::ChartMetrics screen;
  // 89 x 60 mm at 7 pt: lengths 0.6 of the default's, as the marked runs'
  // widths, 1.5 of 2.5.
  const colplot::ChartMetrics printed = colplot::physical_metrics(252.28, 170.08, 7);
  const std::pair<std::string_view, std::pair<std::string, std::string>> dashes[] = {
      {"", {"", ""}},
      {"8 4", {" stroke-dasharray=\"8 4\"", " stroke-dasharray=\"4.8 2.4\""}},
      {"8 3 2 3", {" stroke-dasharray=\"8 3 2 3\"", " stroke-dasharray=\"4.8 1.8 1.2 1.8\""}},
      {"12 4", {" stroke-dasharray=\"12 4\"", " stroke-dasharray=\"7.2 2.4\""}},
      {"4 2 1 2", {" stroke-dasharray=\"4 2 1 2\"", " stroke-dasharray=\"2.4 1.2 0.6 1.2\""}},
  };
  for (const auto& [pattern, expected] : dashes) {
    EXPECT_EQ(colplot::dashes_style(pattern, screen), expected.first) << pattern;
    EXPECT_EQ(colplot::dashes_style(pattern, printed), expected.second) << pattern;
  }
  EXPECT_EQ(colplot::leader_style("#762A83", screen), " stroke=\"#762A83\" stroke-width=\"1\"");
  EXPECT_EQ(colplot::leader_style("#762A83", printed), " stroke=\"#762A83\" stroke-width=\"0.6\"");
}

}  // namespace
