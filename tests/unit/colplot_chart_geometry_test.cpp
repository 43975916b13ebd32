// Wrapping titles at blanks, and where the plot area and the legend go as
// titles and legend rows take room, worked out from the geometry's figures:
// the plot spans 60 to 780 and 50 to 410 by default; a title line past the
// first lowers its top by 20, an X axis title line or a legend row past
// the first raises its bottom by 18, a Y axis title line moves its left
// edge right by 18.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_geometry.hpp"
#include "chart/text_wrap.hpp"

namespace {

using colplot::wrap_text;

struct WrapCase {
  const char* what;
  std::string text;
  double width;  // at 7 a character
  std::vector<std::string> lines;
};

TEST(ColplotChartGeometry, TextWrapsAtBlanks) {
  const WrapCase cases[] = {
      {"fits: one line, as given", "time (min)", 70, {"time (min)"}},
      {"one character too wide", "time (min)", 69, {"time", "(min)"}},
      {"greedy: as many words as fit", "a bb ccc dddd", 49, {"a bb", "ccc", "dddd"}},
      {"a word wider than the width stays whole", "concentration x", 35, {"concentration", "x"}},
      {"two blanks: one breaks, one stays", "ab  cd", 14, {"ab", " cd"}},
      {"UTF-8 counts a character once", "\xC2\xB5M \xC2\xB5M", 35, {"\xC2\xB5M \xC2\xB5M"}},
      {"no text, no line", "", 100, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrap_text(c.text, c.width, 7), c.lines) << c.what;
  EXPECT_EQ(colplot::text_width("\xC2\xB1 1 std dev", 7), 77);
}

TEST(ColplotChartGeometry, TheDefaultChartKeepsItsPlaces) {
  const colplot::ChartGeometry layout =
      colplot::plan_geometry({7, "peak", "", "", {{56, false}, {49, false}, {77, false}}});
  EXPECT_EQ(layout.plot.left, 60);
  EXPECT_EQ(layout.plot.right, 780);
  EXPECT_EQ(layout.plot.top, 50);
  EXPECT_EQ(layout.plot.bottom, 410);
  EXPECT_EQ(layout.title, std::vector<std::string>{"peak"});
  ASSERT_EQ(layout.legend.size(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(layout.legend[i].x, 60 + 150 * static_cast<double>(i));
    EXPECT_EQ(layout.legend[i].baseline, 468);
  }
  // Long Y labels widen the left margin: 16 + 7 a character, 8 of them.
  EXPECT_EQ(colplot::plan_geometry({56, "peak", "", "", {}}).plot.left, 72);
}

TEST(ColplotChartGeometry, TitlesAndLegendRowsTakeRoomFromThePlot) {
  // A title of 90 characters (9 1/3 a character, 760 wide: 81 a line),
  // axis titles, and a legend whose fourth entry starts a row.
  const std::string title(40, 'a');
  const colplot::ChartGeometry layout = colplot::plan_geometry({7,
                                                                title + " " + title + " " + "bbbbbbb",
                                                                "dose",
                                                                "bound",
                                                                {{28, false}, {28, false}, {28, false}, {100, true}}});
  EXPECT_EQ(layout.title, (std::vector<std::string>{title + " " + title, "bbbbbbb"}));
  EXPECT_EQ(layout.plot.top, 70);
  EXPECT_EQ(layout.plot.left, 78);
  EXPECT_EQ(layout.plot.bottom, 410 - 18 - 18);
  EXPECT_EQ(layout.x_title, std::vector<std::string>{"dose"});
  EXPECT_EQ(layout.y_title, std::vector<std::string>{"bound"});
  EXPECT_EQ(layout.x_title_baseline(0), 374 + 37);
  EXPECT_EQ(layout.y_title_baseline(0), 18);
  ASSERT_EQ(layout.legend.size(), 4U);
  EXPECT_EQ(layout.legend[0].baseline, 450);
  EXPECT_EQ(layout.legend[2].x, 78 + 300);
  EXPECT_EQ(layout.legend[3].x, 78);
  EXPECT_EQ(layout.legend[3].baseline, 468);
  // Entries that do not fit by the right edge go to the next row; a long
  // one moves the next further than 150.
  const colplot::ChartGeometry crowded =
      colplot::plan_geometry({7, "t", "", "", {{500, false}, {400, false}, {10, false}}});
  EXPECT_EQ(crowded.legend[1].x, 60);
  EXPECT_EQ(crowded.legend[1].baseline, 468);
  EXPECT_EQ(crowded.legend[0].baseline, 450);
  EXPECT_EQ(crowded.legend[2].x, 60 + 24 + 6 + 400 + 24);
}

}  // namespace
