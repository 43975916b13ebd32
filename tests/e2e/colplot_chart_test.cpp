// colplot run as a program on tables as colmerge writes them: the SVG is
// well-formed and renders, holds only allowed elements and attributes, puts
// the average and the band where they belong, and is named and titled as
// documented; several tables share a chart, --no-runs leaves out the runs,
// and titles wrap and are escaped.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "colplot_inputs.hpp"
#include "colplot_support.hpp"
#include "example_table.hpp"
#include "process.hpp"
#include "svg_texts.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::colplot;
using testsupport::expect_well_formed_and_rendered;
using testsupport::flat_table;
using testsupport::has_text;
using testsupport::made_table;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::TwoConditions;
using testsupport::write_file;

const fs::path kFixtures = testsupport::kColplotFixtures;

// --- Reading the SVG back. ---

std::string attribute_after(const std::string& svg, const std::string& marker, const std::string& name) {
  const auto at = svg.find(marker);
  if (at == std::string::npos) return "<no " + marker + ">";
  const std::string opening = " " + name + "=\"";
  const auto start = svg.find(opening, at) + opening.size();
  return svg.substr(start, svg.find('"', start) - start);
}

std::vector<std::string> all_between(const std::string& svg, const std::string& open, const std::string& close) {
  std::vector<std::string> found;
  for (auto at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    const auto start = at + open.size();
    found.push_back(svg.substr(start, svg.find(close, start) - start));
  }
  return found;
}

std::string section(const std::string& svg, const std::string& group_id) {
  const auto start = svg.find("<g id=\"" + group_id + "\"");
  return svg.substr(start, svg.find("</g>", start) - start);
}

std::vector<std::string> texts(const std::string& svg) { return testsupport::svg_texts(svg); }

// --- Checks. ---

const std::set<std::string> kElements = {"svg", "title", "rect", "g", "line", "path", "text"};
// clang-format off
const std::set<std::string> kAttributes = {
    "xmlns", "version", "width", "height", "viewBox", "id", "x", "y", "x1", "y1", "x2", "y2", "d",
    "fill", "fill-opacity", "stroke", "stroke-width", "stroke-opacity", "stroke-linejoin", "stroke-linecap",
    "font-family", "font-size", "font-weight", "text-anchor"};
// clang-format on

// Walks every tag: only the XML declaration, allowed elements with allowed
// attributes, the SVG namespace as the only reference, no '<' in text.
void expect_only_allowed_markup(const std::string& svg, const std::string& what) {
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  ASSERT_EQ(svg.substr(0, declaration.size()), declaration) << what;
  ASSERT_EQ(svg.substr(declaration.size(), 5), "<svg ") << what;
  EXPECT_EQ(svg.find("<!"), std::string::npos) << what << ": DOCTYPE, comment or CDATA";
  EXPECT_EQ(svg.find("<?", 1), std::string::npos) << what << ": processing instruction";
  std::size_t at = declaration.size();
  while ((at = svg.find('<', at)) != std::string::npos) {
    const auto end = svg.find('>', at);
    ASSERT_NE(end, std::string::npos) << what;
    std::string tag = svg.substr(at + 1, end - at - 1);
    at = end;
    if (tag.front() == '/') {
      EXPECT_TRUE(kElements.count(tag.substr(1))) << what << ": </" << tag;
      continue;
    }
    if (tag.back() == '/') tag.pop_back();
    std::size_t pos = tag.find(' ');
    const std::string element = tag.substr(0, pos);
    EXPECT_TRUE(kElements.count(element)) << what << ": element " << element;
    while (pos != std::string::npos && pos < tag.size()) {
      const auto name_start = tag.find_first_not_of(' ', pos);
      if (name_start == std::string::npos) break;
      const auto equals = tag.find("=\"", name_start);
      ASSERT_NE(equals, std::string::npos) << what << ": " << tag;
      const auto value_end = tag.find('"', equals + 2);
      ASSERT_NE(value_end, std::string::npos) << what << ": " << tag;
      const std::string name = tag.substr(name_start, equals - name_start);
      const std::string value = tag.substr(equals + 2, value_end - equals - 2);
      EXPECT_TRUE(kAttributes.count(name)) << what << ": attribute " << name << " of " << element;
      if (name == "xmlns") {
        EXPECT_EQ(value, "http://www.w3.org/2000/svg") << what;
      } else {
        EXPECT_EQ(value.find("url("), std::string::npos) << what << ": " << name;
        EXPECT_EQ(value.find(':'), std::string::npos) << what << ": " << name << "=" << value;
      }
      pos = value_end + 1;
    }
  }
}

struct RenderCase {
  const char* what;
  std::string table_name;
  std::string text;  // empty: the fixture of that name
};

std::vector<RenderCase> render_cases() {
  return {
      {"demo-like table from colmerge", "All_growth.txt", ""},
      {"gaps: asterisks, NaN, infinities, short and long rows", "All_gaps.txt", ""},
      {"2 series", "All_two.txt", made_table(2, 40)},
      {"300 series", "All_many.txt", made_table(300, 60)},
      {"a single point", "All_single.txt", ""},
      {"negative values only", "All_negative.txt", ""},
      {"nothing usable at all", "All_empty.txt",
       "X Values >\t           NaN\t      Xmax\t      Ymax\n"
       "none0001  \t**************\t     0.000    \t     0.000    \n"
       "Average   \t           NaN\t     0.000    \t     0.000    \t\n"
       "Std Dev   \t           NaN\t     0.000    \t     0.000    \t\n"
       "CV %      \t           NaN\t     0.000    \t     0.000    \t\n"},
      {"a title to escape", "All_a&b<\"c'\xFF\x01.txt", made_table(2, 3)},
  };
}

// Runs colplot on each case in its own folder and returns the SVG paths.
std::vector<fs::path> chart_every_case(const TempDir& dir) {
  std::vector<fs::path> charts;
  int n = 0;
  for (const auto& c : render_cases()) {
    const fs::path folder = dir / std::to_string(n++);
    fs::create_directory(folder);
    const std::string text = c.text.empty() ? read_file(kFixtures / c.table_name) : c.text;
    write_file(folder / c.table_name, text);
    const auto result = colplot(folder, {c.table_name});
    EXPECT_EQ(result.exit_code, 0) << c.what << ": " << result.err;
    EXPECT_EQ(result.err, "") << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(read_file(folder / c.table_name), text) << c.what << ": the table changed";
    charts.push_back(folder / (c.table_name.substr(0, c.table_name.size() - 4) + ".svg"));
  }
  return charts;
}

TEST(ColplotChart, EveryKindOfTableGivesWellFormedSvgThatRenders) {
  TempDir dir;
  for (const auto& svg : chart_every_case(dir)) expect_well_formed_and_rendered(svg);
}

// The demo's pipeline: colmerge merges the example series of examples/,
// colplot draws the table it wrote.
TEST(ColplotChart, TheTableColmergeMakesOfTheExamplesIsDrawn) {
  TempDir dir;
  const testsupport::ExampleTable table = testsupport::merge_examples(dir.path());
  ASSERT_FALSE(table.name.empty()) << table.error;
  const auto plotted = colplot(dir.path(), {table.name});
  ASSERT_EQ(plotted.exit_code, 0) << plotted.err;
  const std::string stem = table.name.substr(0, table.name.size() - 4);
  expect_well_formed_and_rendered(dir / (stem + ".svg"));
  const std::string svg = read_file(dir / (stem + ".svg"));
  EXPECT_NE(svg.find(">" + std::to_string(table.series) + " series</text>"), std::string::npos);
  EXPECT_NE(svg.find("<path id=\"average\""), std::string::npos);
  EXPECT_NE(svg.find("<path id=\"band\""), std::string::npos);
}

TEST(ColplotChart, OnlyAllowedElementsAndAttributes) {
  TempDir dir;
  for (const auto& svg : chart_every_case(dir)) expect_only_allowed_markup(read_file(svg), svg.string());
}

TEST(ColplotChart, SeriesLegendAndTitle) {
  TempDir dir;
  const auto charts = chart_every_case(dir);
  const std::string many = read_file(charts[3]);
  EXPECT_EQ(all_between(section(many, "series"), "<path d=\"", "\"").size(), 300U);
  EXPECT_NE(many.find(">300 series</text>"), std::string::npos);
  EXPECT_NE(many.find("<title>many</title>"), std::string::npos);
  const std::string escaped = read_file(charts[7]);
  const std::string title = "a&amp;b&lt;&quot;c&apos;\xEF\xBF\xBD\xEF\xBF\xBD";
  EXPECT_NE(escaped.find("<title>" + title + "</title>"), std::string::npos);
  EXPECT_NE(escaped.find(">" + title + "</text>"), std::string::npos);
  // No usable point: both axes span -1 to 1, nothing is drawn.
  const std::string empty = read_file(charts[6]);
  EXPECT_EQ(empty.find("<path"), std::string::npos);
  EXPECT_EQ(texts(section(empty, "tick-labels")),
            (std::vector<std::string>{"-1", "-0.5", "0", "0.5", "1", "-1", "-0.5", "0", "0.5", "1"}));
}

// All_geometry.txt: X 0 to 4, Y from 0 to 8, so both axes end on their
// first and last values: x = 60 + 180 X (the left edge is 60 for one-digit
// labels, the right 780), y = 410 - 45 Y (bottom 410, top 50).
//   Average 2 3 4 5 6           -> y 320 275 230 185 140
//   Std Dev 1 2 NaN 0.5 Inf     -> band over positions 1-2 and a bar at 4
//   upper 3 5, lower 1 1        -> y 275 185 and 365 365
//   position 4: 5.5 and 4.5     -> y 162.5 and 207.5, bar from x 597 to 603
// The Xmax, Ymax and CV % cells (up to 100) and the values of the long
// series past the X row would widen the Y axis if they were drawn.
TEST(ColplotChart, AverageAndBandOfASmallTableLieWhereExpected) {
  TempDir dir;
  fs::copy_file(kFixtures / "All_geometry.txt", dir / "All_geometry.txt");
  const auto result = colplot(dir.path(), {"All_geometry.txt"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(dir / "All_geometry.svg");
  EXPECT_EQ(attribute_after(svg, "id=\"average\"", "d"), "M60 320 240 275 420 230 600 185 780 140");
  EXPECT_EQ(attribute_after(svg, "id=\"band\"", "d"), "M60 275 240 185 240 365 60 365ZM597 162.5H603V207.5H597Z");
  EXPECT_EQ(all_between(section(svg, "series"), "<path d=\"", "\""),
            (std::vector<std::string>{
                "M60 410 240 320 420 275 600 230 780 230",
                "M60 230 240 230 420 185 600 140 780 50",
                // 1, asterisks, 2, NaN: two lone points, as diamonds.
                "M57 365l3 -3 3 3 -3 3ZM417 320l3 -3 3 3 -3 3Z",
                // Seven values: the first five are drawn.
                "M60 365 240 365 420 365 600 365 780 365",
            }));
  EXPECT_EQ(texts(section(svg, "tick-labels")),
            (std::vector<std::string>{"0", "1", "2", "3", "4", "0", "2", "4", "6", "8"}));
  EXPECT_EQ(all_between(section(svg, "tick-labels"), "<text x=\"", "\""),
            (std::vector<std::string>{"60", "240", "420", "600", "780", "52", "52", "52", "52", "52"}));
  EXPECT_NE(svg.find(">4 series</text>"), std::string::npos);
  EXPECT_NE(svg.find(">geometry</text>"), std::string::npos);
}

// All_order.txt: X 2, 0, 4 and Y 0, 8, 4 are joined in that order.
TEST(ColplotChart, PointsAreJoinedInFileOrder) {
  TempDir dir;
  fs::copy_file(kFixtures / "All_order.txt", dir / "All_order.txt");
  ASSERT_EQ(colplot(dir.path(), {"All_order.txt"}).exit_code, 0);
  const std::string svg = read_file(dir / "All_order.svg");
  EXPECT_EQ(attribute_after(svg, "id=\"average\"", "d"), "M420 410 60 50 780 230");
  EXPECT_EQ(all_between(section(svg, "series"), "<path d=\"", "\""),
            (std::vector<std::string>{"M420 410 60 50 780 230", "M420 410 60 50 780 230"}));
}

TEST(ColplotChart, SameTableGivesSameBytes) {
  TempDir dir;
  fs::create_directory(dir / "a");
  fs::create_directory(dir / "b");
  fs::copy_file(kFixtures / "All_gaps.txt", dir / "a" / "All_gaps.txt");
  fs::copy_file(kFixtures / "All_gaps.txt", dir / "b" / "All_gaps.txt");
  ASSERT_EQ(colplot(dir / "a", {"All_gaps.txt"}).exit_code, 0);
  ASSERT_EQ(colplot(dir / "b", {"All_gaps.txt"}).exit_code, 0);
  ASSERT_EQ(colplot(dir / "b", {"-o", "again.svg", "All_gaps.txt"}).exit_code, 0);
  const std::string first = read_file(dir / "a" / "All_gaps.svg");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(read_file(dir / "b" / "All_gaps.svg"), first);
  EXPECT_EQ(read_file(dir / "b" / "again.svg"), first);
}

struct NameCase {
  std::string table;  // relative to the run's folder
  std::string chart;
  std::string title;
};

TEST(ColplotChart, ChartIsNamedBesideTheTableAndTitledWithTheStem) {
  const NameCase cases[] = {
      {"All_run.txt", "All_run.svg", "run"},
      {"sub/All_run.csv", "sub/All_run.svg", "run"},
      {"sub/deeper/table", "sub/deeper/table.svg", "table"},
      {"All_x.txt.txt", "All_x.txt.svg", "x.txt"},
      {"All_.txt", "All_.svg", "All_.txt"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::create_directories((dir / c.table).parent_path());
    fs::copy_file(kFixtures / "All_single.txt", dir / c.table);
    const auto result = colplot(dir.path(), {c.table});
    ASSERT_EQ(result.exit_code, 0) << c.table << ": " << result.err;
    const std::string svg = read_file(dir / c.chart);
    EXPECT_NE(svg.find("<title>" + c.title + "</title>"), std::string::npos) << c.table;
    // Nothing else is written: the folder holds the table and the chart.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), dir.path()));
    }
    EXPECT_EQ(files, (std::set<fs::path>{c.table, c.chart})) << c.table;
  }
}

// --- Several tables, and the titles. ---

TEST(ColplotChart, SeveralTablesShareAChartInThePalette) {
  TwoConditions two;
  fs::create_directories(two.dir / "sub");
  write_file(two.dir / "sub" / "All_ctrl.csv", flat_table("ctrl", 1, 3));
  const RunResult result = colplot(two.dir.path(), {"All_ctrl.txt", "All_drug.txt", "sub/All_ctrl.csv", "-o", "c.svg"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(two.dir / "c.svg");
  expect_well_formed_and_rendered(two.dir / "c.svg");
  // Each table's band, runs and average in its hue, in that order.
  std::size_t last = 0;
  for (const std::string element :
       {"<path id=\"band-1\"", "<path id=\"band-2\"", "<path id=\"band-3\"", "<g id=\"series-1\"", "<g id=\"series-2\"",
        "<g id=\"series-3\"", "<path id=\"average-1\"", "<path id=\"average-2\"", "<path id=\"average-3\""}) {
    const auto at = svg.find(element);
    ASSERT_NE(at, std::string::npos) << element;
    EXPECT_GT(at, last) << element;
    last = at;
  }
  const std::string hues[] = {"#E69F00", "#56B4E9", "#009E73"};
  for (int t = 0; t < 3; ++t) {
    const std::string id = std::to_string(t + 1);
    const auto average = svg.find("<path id=\"average-" + id + "\"");
    EXPECT_NE(svg.find("stroke=\"" + hues[t] + "\"", average), std::string::npos);
    EXPECT_NE(svg.find("<g id=\"series-" + id + "\" fill=\"none\" stroke=\"" + hues[t] + "\""), std::string::npos);
  }
  // Two tables share the stem "ctrl": both go by their file names.
  EXPECT_TRUE(has_text(svg, "All_ctrl.txt: 2 series"));
  EXPECT_TRUE(has_text(svg, "drug: 2 series"));
  EXPECT_TRUE(has_text(svg, "All_ctrl.csv: 2 series"));
  EXPECT_TRUE(has_text(svg, "runs"));
  EXPECT_TRUE(has_text(svg, "average"));
  EXPECT_TRUE(has_text(svg, "\xC2\xB1 1 std dev"));
  EXPECT_NE(svg.find("<title>ctrl, drug, ctrl</title>"), std::string::npos);
  // The Y axis spans every table: 1 to 6.
  EXPECT_TRUE(has_text(svg, "1"));
  EXPECT_TRUE(has_text(svg, "6"));
}

TEST(ColplotChart, NoRunsLeavesAveragesAndBands) {
  TwoConditions two;
  ASSERT_EQ(colplot(two.dir.path(), {"--no-runs", "All_ctrl.txt", "All_drug.txt", "-o", "c.svg"}).exit_code, 0);
  const std::string svg = read_file(two.dir / "c.svg");
  EXPECT_EQ(svg.find("<g id=\"series"), std::string::npos);
  EXPECT_NE(svg.find("<path id=\"average-2\""), std::string::npos);
  EXPECT_NE(svg.find("<path id=\"band-1\""), std::string::npos);
  EXPECT_FALSE(has_text(svg, "runs"));
  // One table keeps its colours, without the runs' entry.
  ASSERT_EQ(colplot(two.dir.path(), {"All_ctrl.txt", "--no-runs"}).exit_code, 0);
  const std::string one = read_file(two.dir / "All_ctrl.svg");
  EXPECT_EQ(one.find("<g id=\"series\""), std::string::npos);
  EXPECT_NE(one.find("<path id=\"average\" d=\""), std::string::npos);
  EXPECT_NE(one.find("stroke=\"#b8322a\""), std::string::npos);
  EXPECT_FALSE(has_text(one, "2 series"));
  EXPECT_TRUE(has_text(one, "average"));
  expect_well_formed_and_rendered(two.dir / "All_ctrl.svg");
}

// A title wider than the chart wraps at blanks, the plot's top moving down
// a line of 20; the axis titles are escaped and kept whole.
TEST(ColplotChart, TitlesWrapAndAreEscaped) {
  TwoConditions two;
  const std::string title =
      "Specific binding of the ligand to membranes of cells grown with & without the drug, three weeks";
  const RunResult result = colplot(two.dir.path(), {"All_ctrl.txt", "--title", title, "--xlabel", "dose <nM>",
                                                    "--ylabel", "\"bound\"", "-o", "t.svg"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(two.dir / "t.svg");
  expect_well_formed_and_rendered(two.dir / "t.svg");
  EXPECT_NE(svg.find("<title>Specific binding of the ligand to membranes of cells grown with &amp; without the drug, "
                     "three weeks</title>"),
            std::string::npos);
  // 760 units at 7 × 16 / 12 a character hold 81 characters.
  EXPECT_TRUE(has_text(svg, "Specific binding of the ligand to membranes of cells grown with &amp; without the"));
  EXPECT_TRUE(has_text(svg, "drug, three weeks"));
  EXPECT_NE(svg.find("<text x=\"400\" y=\"50\" text-anchor=\"middle\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"78\" y=\"70\""), std::string::npos) << "the plot area below two title lines";
  EXPECT_TRUE(has_text(svg, "dose &lt;nM&gt;"));
  EXPECT_TRUE(has_text(svg, "&quot;bound&quot;"));
  EXPECT_NE(svg.find(" transform=\"rotate(-90 18 "), std::string::npos);
}

}  // namespace
