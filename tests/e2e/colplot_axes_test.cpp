// Axis ranges and the log Y axis, run as a program: a given end is the
// axis' end exactly (the ticks read back from the SVG sit where the plot
// area's edges put them), what lies beyond is cut by a clip path that only
// a range brings, the log axis' ticks, the line for cells at or below 0,
// and the refusals. Positions are worked by hand: one table's plot area
// runs from 60 to 780 across and from 50 down to 410.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "colplot_inputs.hpp"
#include "colplot_made_table.hpp"
#include "colplot_support.hpp"
#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::colplot;
using testsupport::made_table_text;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

const std::string kHelpPointer = "Try 'colplot --help' for more information.\n";
const std::string kClip = "<clipPath id=\"plot-area\">\n<rect x=\"60\" y=\"50\" width=\"720\" height=\"360\"/>\n";

// The elements of one group, each from its '<' to its '>'.
std::vector<std::string> group_elements(const std::string& svg, const std::string& id, const std::string& tag) {
  std::vector<std::string> found;
  const auto start = svg.find("<g id=\"" + id + "\"");
  if (start == std::string::npos) return found;
  const auto end = svg.find("</g>", start);
  for (auto at = svg.find("<" + tag + " ", start); at < end; at = svg.find("<" + tag + " ", at + 1)) {
    found.push_back(svg.substr(at, svg.find('>', at) + 1 - at));
  }
  return found;
}

// The texts of the tick labels, in order: X's, then Y's.
std::vector<std::string> tick_labels(const std::string& svg) {
  std::vector<std::string> labels;
  for (const std::string& text : group_elements(svg, "tick-labels", "text")) {
    const auto at = svg.find(text) + text.size();
    labels.push_back(svg.substr(at, svg.find('<', at) - at));
  }
  return labels;
}

std::string y_tick(const std::string& y) { return "<line x1=\"55\" y1=\"" + y + "\" x2=\"60\" y2=\"" + y + "\"/>"; }
std::string x_tick(const std::string& x) { return "<line x1=\"" + x + "\" y1=\"410\" x2=\"" + x + "\" y2=\"415\"/>"; }

// Two runs over X 0 to 4, one at 2 and one rising to 12: a value beyond
// any range the cases give.
std::string rising_table() {
  return made_table_text({"0", "1", "2", "3", "4"},
                         {{"r1", {"2", "2", "2", "2", "2"}}, {"r2", {"4", "6", "8", "10", "12"}}},
                         {"3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5"});
}

struct RangeCase {
  const char* what;
  std::vector<std::string> options;
  std::vector<std::string> labels;  // X's, then Y's
  std::vector<std::string> ticks;   // the tick lines, X's then Y's
};

// --yrange 1:9: steps of 2 cover 1 to 9 from 0 to 10, so the ticks 2 to 8
// lie inside, at 410 - 360 × (v - 1) / 8. --xrange 0.3:3.3: steps of 0.5
// cover it from 0 to 3.5, so 0.5 to 3 lie inside, at 60 + 720 × (v - 0.3) / 3;
// --yrange 0: takes the data's top, 12, and steps of 2 to it, at 410 - 30 × v.
// Without --xrange, X is 0 to 4 in steps of 1 at 60 + 180 × v.
const RangeCase kRangeCases[] = {
    {"--yrange 1:9",
     {"--yrange", "1:9"},
     {"0", "1", "2", "3", "4", "2", "4", "6", "8"},
     {x_tick("60"), x_tick("240"), x_tick("420"), x_tick("600"), x_tick("780"), y_tick("365"), y_tick("275"),
      y_tick("185"), y_tick("95")}},
    {"--xrange 0.3:3.3 --yrange 0:",
     {"--xrange", "0.3:3.3", "--yrange", "0:"},
     {"0.5", "1", "1.5", "2", "2.5", "3", "0", "2", "4", "6", "8", "10", "12"},
     {x_tick("108"), x_tick("228"), x_tick("348"), x_tick("468"), x_tick("588"), x_tick("708"), y_tick("410"),
      y_tick("350"), y_tick("290"), y_tick("230"), y_tick("170"), y_tick("110"), y_tick("50")}},
};

TEST(ColplotAxes, AGivenEndIsTheAxisEndAndTheDataIsClipped) {
  for (const RangeCase& c : kRangeCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    write_file(dir / "All_rise.txt", rising_table());
    std::vector<std::string> args = {"All_rise.txt"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult result = colplot(dir.path(), args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const std::string svg = read_file(dir / "All_rise.svg");
    EXPECT_EQ(tick_labels(svg), c.labels);
    EXPECT_EQ(group_elements(svg, "ticks", "line"), c.ticks);
    // The clip path, then the data inside the group it cuts, then the frame.
    const auto clip = svg.find(kClip + "</clipPath>\n<g clip-path=\"url(#plot-area)\">\n");
    const auto runs = svg.find("<g id=\"series\"");
    const auto average = svg.find("<path id=\"average\"");
    const auto frame = svg.find("</g>\n<rect x=\"60\" y=\"50\" width=\"720\" height=\"360\" fill=\"none\"");
    ASSERT_NE(clip, std::string::npos) << svg;
    EXPECT_LT(clip, runs);
    EXPECT_LT(runs, average);
    EXPECT_LT(average, frame) << svg;
    EXPECT_NE(frame, std::string::npos) << svg;
    testsupport::expect_well_formed_and_rendered(dir / "All_rise.svg");
  }
}

TEST(ColplotAxes, WithoutARangeThereIsNoClipPath) {
  TempDir dir;
  write_file(dir / "All_rise.txt", rising_table());
  write_file(dir / "wsspickP.OUT", testsupport::excerpts(testsupport::kFits));
  for (const char* input : {"All_rise.txt", "wsspickP.OUT"}) {
    const RunResult result = colplot(dir.path(), {input, "-o", "chart.svg"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(read_file(dir / "chart.svg").find("clip"), std::string::npos) << input;
  }
}

// Over X 0 to 2, the cells given as the runs and the Average, a Std Dev of
// 0 (a band on the line itself).
std::string log_table(const std::vector<std::string>& r1, const std::vector<std::string>& r2,
                      const std::vector<std::string>& average) {
  return made_table_text({"0", "1", "2"}, {{"r1", r1}, {"r2", r2}}, average, {"0", "0", "0"});
}

struct LogCase {
  const char* what;
  std::string table;
  std::vector<std::string> y_labels;
  std::vector<std::string> y_ticks;
};

// At 410 - 360 × log10(v) / decades: three decades put 2 at 410 - 120 ×
// 0.30103 = 373.88 and 5 at 410 - 120 × 0.69897 = 326.12; four decades no
// longer have room for them.
const LogCase kLogCases[] = {
    {"1 to 300: three decades with 2 and 5",
     log_table({"1", "10", "100"}, {"3", "30", "300"}, {"2", "20", "200"}),
     {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000"},
     {y_tick("410"), y_tick("373.88"), y_tick("326.12"), y_tick("290"), y_tick("253.88"), y_tick("206.12"),
      y_tick("170"), y_tick("133.88"), y_tick("86.12"), y_tick("50")}},
    {"1 to 10000: four decades, powers of ten",
     log_table({"1", "100", "10000"}, {"1", "100", "10000"}, {"1", "100", "10000"}),
     {"1", "10", "100", "1000", "10000"},
     {y_tick("410"), y_tick("320"), y_tick("230"), y_tick("140"), y_tick("50")}},
};

TEST(ColplotAxes, LogAxisTicksOverSeveralDecades) {
  for (const LogCase& c : kLogCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    write_file(dir / "All_log.txt", c.table);
    const RunResult result = colplot(dir.path(), {"All_log.txt", "--ylog"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const std::string svg = read_file(dir / "All_log.svg");
    std::vector<std::string> labels = tick_labels(svg);
    std::vector<std::string> ticks = group_elements(svg, "ticks", "line");
    // X is 0 to 2 in steps of 0.5: five ticks first.
    ASSERT_GE(labels.size(), 5U);
    ASSERT_GE(ticks.size(), 5U);
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 5, labels.end()), c.y_labels);
    EXPECT_EQ(std::vector<std::string>(ticks.begin() + 5, ticks.end()), c.y_ticks);
    EXPECT_EQ(svg.find("clip"), std::string::npos);
  }
}

// Cells at or below 0: r1 has one (0), r2 one (-2) and the Average one
// (-1): 3 cells. The band is 3 ± 1, -1 ± 1 (its top at 0: no band there),
// 6 ± 2 and 12 ± 13, whose bottom, -1, stops at the plot's bottom. The
// values above 0 run from 2 to 25: the axis is 1 to 100, at 410 - 180 ×
// log10(v); X is 0 to 3 in steps of 0.5, at 60 + 240 × x.
std::string dipping_table() {
  return made_table_text({"0", "1", "2", "3"}, {{"r1", {"2", "0", "4", "8"}}, {"r2", {"4", "-2", "8", "16"}}},
                         {"3", "-1", "6", "12"}, {"1", "1", "2", "13"});
}

TEST(ColplotAxes, CellsAtOrBelowZeroAreLeftOutAndCounted) {
  TempDir dir;
  write_file(dir / "All_dip.txt", dipping_table());
  const RunResult result = colplot(dir.path(), {"All_dip.txt", "--ylog"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "colplot: All_dip.txt: 3 cells at or below 0 left out of the log axis\n");
  const std::string svg = read_file(dir / "All_dip.svg");
  // The band: a bar at X 0 from 4 to 2, then X 2 and 3 along 8 and 25 and
  // back along the bottom and 4. log10 8 = 0.90309, log10 25 = 1.39794.
  const std::string band =
      "M57 301.63H63V355.81H57Z"
      "M540 247.44 780 158.37 780 410 540 301.63Z";
  EXPECT_NE(svg.find("<path id=\"band\" d=\"" + band + "\""), std::string::npos) << svg;
  // Each run breaks where its cell is left out: a diamond at X 0, a line after.
  const auto series = group_elements(svg, "series", "path");
  ASSERT_EQ(series.size(), 2U) << svg;
  for (const std::string& run : series) EXPECT_EQ(std::count(run.begin(), run.end(), 'M'), 2) << run;
  EXPECT_EQ(tick_labels(svg), (std::vector<std::string>{"0", "0.5", "1", "1.5", "2", "2.5", "3", "1", "2", "5", "10",
                                                        "20", "50", "100"}));
  testsupport::expect_well_formed_and_rendered(dir / "All_dip.svg");
}

struct RefusalCase {
  const char* what;
  std::vector<std::string> args;
  std::string message;
};

TEST(ColplotAxes, LogAxisRefusals) {
  const RefusalCase cases[] = {
      {"a table with no value above 0",
       {"All_neg.txt", "--ylog"},
       "colplot: --ylog: 'All_neg.txt' has no value above 0 to draw\n"},
      {"one of two tables with none",
       {"All_log.txt", "All_neg.txt", "-o", "both.svg", "--ylog"},
       "colplot: --ylog: 'All_neg.txt' has no value above 0 to draw\n"},
      {"an excerpt file with no WSS above 0",
       {"wsspickP.OUT", "--ylog"},
       "colplot: --ylog: 'wsspickP.OUT' has no value above 0 to draw\n"},
      {"a range from 0",
       {"All_log.txt", "--ylog", "--yrange", "0:100"},
       "colplot: --ylog draws only values above 0; --yrange '0:100' has an end at or below 0\n"},
      {"a range to -1",
       {"All_log.txt", "--yrange", ":-1", "--ylog"},
       "colplot: --ylog draws only values above 0; --yrange ':-1' has an end at or below 0\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    write_file(dir / "All_log.txt", log_table({"1", "10", "100"}, {"3", "30", "300"}, {"2", "20", "200"}));
    // Every cell at or below 0; the band's top, -1 ± 1, at 0 at most.
    write_file(dir / "All_neg.txt", log_table({"0", "-1", "-2"}, {"-2", "-3", "-4"}, {"-1", "-2", "-3"}));
    write_file(dir / "wsspickP.OUT", testsupport::excerpts({"  0.00000    ", " -1.00000    "}));
    const RunResult result = colplot(dir.path(), c.args);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message + kHelpPointer);
    EXPECT_FALSE(fs::exists(dir / "All_log.svg"));
    EXPECT_FALSE(fs::exists(dir / "All_neg.svg"));
    EXPECT_FALSE(fs::exists(dir / "both.svg"));
    EXPECT_FALSE(fs::exists(dir / "wsspickP.svg"));
  }
}

// The attribute name="..." of an element.
double attribute_of(const std::string& element, const std::string& name) {
  const auto value = element.find(" " + name + "=\"") + name.size() + 3;
  return std::stod(element.substr(value, element.find('"', value) - value));
}

// The plot area's frame: the first rect left unfilled.
std::string frame_rect(const std::string& svg) {
  for (auto at = svg.find("<rect "); at != std::string::npos; at = svg.find("<rect ", at + 1)) {
    std::string rect = svg.substr(at, svg.find('>', at) + 1 - at);
    if (rect.find(" fill=\"none\"") != std::string::npos) return rect;
  }
  return "<rect y=\"0\" height=\"0\">";
}

struct FitsCase {
  const char* what;
  std::vector<std::string> options;
  std::vector<std::string> labels;  // X's, then Y's
  std::size_t x_count;
  double y_low;  // the Y axis' ends, the log axis' as logarithms
  double y_high;
  bool log;
};

// The fits 0.842150, 0.318770, 12.4410 and 0.325000, on X 0 to 5 by
// default. --yrange 0:1: steps of 0.2; fit 3 is cut. --xrange 1.5:4: the
// whole numbers 2 to 4 inside. --ylog: 0.31877 to 12.441 span the decades
// 0.1 to 100, three of them, so 2 and 5 between.
const FitsCase kFitsCases[] = {
    {"--yrange 0:1",
     {"--yrange", "0:1"},
     {"0", "1", "2", "3", "4", "5", "0", "0.2", "0.4", "0.6", "0.8", "1"},
     6,
     0,
     1,
     false},
    {"--xrange 1.5:4 --yrange 0.3:",
     {"--xrange", "1.5:4", "--yrange", "0.3:"},
     {"2", "3", "4", "2", "4", "6", "8", "10", "12", "14"},
     3,
     0.3,
     14,
     false},
    {"--ylog",
     {"--ylog"},
     {"0", "1", "2", "3", "4", "5", "0.1", "0.2", "0.5", "1", "2", "5", "10", "20", "50", "100"},
     6,
     -1,
     2,
     true},
};

TEST(ColplotAxes, TheFitsChartTakesRangesAndTheLogAxis) {
  for (const FitsCase& c : kFitsCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    write_file(dir / "wsspickP.OUT", testsupport::excerpts(testsupport::kFits));
    std::vector<std::string> args = {"wsspickP.OUT"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult result = colplot(dir.path(), args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const std::string svg = read_file(dir / "wsspickP.svg");
    EXPECT_EQ(tick_labels(svg), c.labels);
    EXPECT_EQ(svg.find("<clipPath") != std::string::npos, !c.log);
    EXPECT_EQ(testsupport::has_text(svg, "WSS (log scale)"), c.log);
    EXPECT_TRUE(testsupport::has_text(svg, "best: fit 2, WSS 0.318770"));
    // Each Y tick where the frame's edges put it, to the SVG's two decimals.
    const std::string frame = frame_rect(svg);
    const double top = attribute_of(frame, "y");
    const double bottom = top + attribute_of(frame, "height");
    const std::vector<std::string> ticks = group_elements(svg, "ticks", "line");
    ASSERT_EQ(ticks.size(), c.labels.size());
    for (std::size_t i = c.x_count; i < ticks.size(); ++i) {
      const double v = c.log ? std::log10(std::stod(c.labels[i])) : std::stod(c.labels[i]);
      EXPECT_NEAR(attribute_of(ticks[i], "y1"), bottom - (v - c.y_low) / (c.y_high - c.y_low) * (bottom - top), 0.006)
          << c.labels[i];
    }
  }
}

// Marks on the edges are kept only for the fits an X range shows: of
// Infinity, NaN, 1 and NaN (fits 1 to 4), --xrange 1.5:3.5 keeps the cross
// of fit 2 alone, a quarter of the way across; a cross starts 3 left of
// its centre.
TEST(ColplotAxes, EdgeMarksOnlyForTheFitsInAnXRange) {
  TempDir dir;
  write_file(dir / "wsspickP.OUT",
             testsupport::excerpts({"      Infinity", "           NaN", "  1.000000    ", "           NaN"}));
  const RunResult result = colplot(dir.path(), {"wsspickP.OUT", "--xrange", "1.5:3.5"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(dir / "wsspickP.svg");
  const std::string frame = frame_rect(svg);
  const double left = attribute_of(frame, "x");
  const double width = attribute_of(frame, "width");
  EXPECT_EQ(svg.find("<path id=\"off-scale\""), std::string::npos);
  const std::string head = "<path id=\"not-a-number\" d=\"M";
  const auto at = svg.find(head);
  ASSERT_NE(at, std::string::npos) << svg;
  const std::string d = svg.substr(at + head.size() - 1, svg.find('"', at + head.size()) - at - head.size() + 1);
  EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 1) << d;
  EXPECT_NEAR(std::stod(d.substr(1)), left + width / 4 - 3, 0.006) << d;
  EXPECT_TRUE(testsupport::has_text(svg, "best: fit 3, WSS 1.000000"));
}

}  // namespace
