// Runs named and pointed out: each run's path carries its label as a
// title (after its table's name with several tables), each average and
// band its table's name; --mark draws a run bold in a colour apart from its
// table's, with its label beside it, in SVG, PDF and PNG alike; what --mark
// cannot find or cannot tell apart is refused, leaving no chart.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chart_readers.hpp"
#include "colplot_made_table.hpp"
#include "colplot_support.hpp"
#include "process.hpp"
#include "required_tool.hpp"
#include "svg_texts.hpp"

namespace {

using testsupport::colplot;
using testsupport::files_in;
using testsupport::MadeRun;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

// Four runs over X 0 to 4 with labels <stem>0001 to <stem>0004; run 3
// falls from 9 to 1 across the others, which lie from 4 to 6.
std::string four_runs(const std::string& stem) {
  std::vector<MadeRun> runs = {
      {stem + "0001", {"4", "4", "4", "4", "4"}},
      {stem + "0002", {"5", "5", "5", "5", "5"}},
      {stem + "0003", {"9", "7", "5", "3", "1"}},
      {stem + "0004", {"6", "6", "6", "6", "6"}},
  };
  return testsupport::made_table_text({"0", "1", "2", "3", "4"}, runs, {"6", "5.5", "5", "4.5", "4"},
                                      {"2", "1", "0.5", "1", "2"});
}

std::string count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return std::to_string(n);
}

// The element that begins with start, to its end tag or its "/>".
std::string element(const std::string& svg, const std::string& start) {
  const auto at = svg.find(start);
  if (at == std::string::npos) return "<no " + start + ">";
  return svg.substr(at, svg.find('\n', at) - at);
}

TEST(ColplotRunTitles, EachRunAverageAndBandIsNamed) {
  TempDir dir;
  std::vector<MadeRun> runs = {{"  p&q1", {"1", "2"}}, {"peak0002", {"2", "3"}}};
  write_file(dir / "All_peak.txt", testsupport::made_table_text({"0", "1"}, runs, {"1.5", "2.5"}, {"0.5", "0.5"}));
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt"}).exit_code, 0);
  const std::string svg = read_file(dir / "All_peak.svg");
  // Trimmed and escaped, as the table shows the label.
  EXPECT_NE(svg.find("\"><title>p&amp;q1</title></path>\n"), std::string::npos) << svg;
  EXPECT_NE(svg.find("\"><title>peak0002</title></path>\n"), std::string::npos) << svg;
  EXPECT_NE(element(svg, "<path id=\"average\"").find("><title>peak: average</title></path>"), std::string::npos);
  EXPECT_NE(element(svg, "<path id=\"band\"").find("><title>peak: \xC2\xB1 1 std dev</title></path>"),
            std::string::npos);
  // The document's own title stays the chart's title.
  EXPECT_NE(svg.find("\n<title>peak</title>\n"), std::string::npos);

  write_file(dir / "All_ctrl.txt", four_runs("ctrl"));
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt", "All_ctrl.txt", "--band", "sem", "-o", "two.svg"}).exit_code, 0);
  const std::string two = read_file(dir / "two.svg");
  for (const char* title : {"peak: p&amp;q1", "peak: peak0002", "ctrl: ctrl0001", "ctrl: ctrl0004", "peak: average",
                            "ctrl: average", "peak: \xC2\xB1 1 SEM", "ctrl: \xC2\xB1 1 SEM"}) {
    EXPECT_EQ(count_of(two, std::string("<title>") + title + "</title></path>"), "1") << title;
  }
}

TEST(ColplotMark, TheMarkedRunIsBoldInItsOwnColourAndLabelled) {
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt", "--mark", "peak0003"}).exit_code, 0);
  const std::string svg = read_file(dir / "All_peak.svg");
  const std::string mark = element(svg, "<path id=\"mark-1\"");
  EXPECT_NE(mark.find(" stroke=\"#0072B2\" stroke-width=\"2.5\""), std::string::npos) << mark;
  EXPECT_NE(mark.find("><title>peak0003</title></path>"), std::string::npos) << mark;
  // Drawn once, over the averages, not among the thin runs.
  EXPECT_EQ(count_of(svg, "<title>peak0003</title>"), "1");
  EXPECT_LT(svg.find("<path id=\"average\""), svg.find("<path id=\"mark-1\""));
  EXPECT_NE(svg.find("font-weight=\"bold\" fill=\"#0072B2\">peak0003</text>"), std::string::npos) << svg;

  // With several tables: the stem names the table; the mark is black
  // against the tables' hues, its label after the table's name.
  write_file(dir / "All_ctrl.txt", four_runs("ctrl"));
  const RunResult two = colplot(
      dir.path(), {"All_peak.txt", "All_ctrl.txt", "--mark", "ctrl:ctrl0003", "--mark", "peak0001", "-o", "two.svg"});
  ASSERT_EQ(two.exit_code, 0) << two.err;
  const std::string svg2 = read_file(dir / "two.svg");
  EXPECT_NE(element(svg2, "<path id=\"mark-1\"").find("stroke=\"#000000\""), std::string::npos);
  EXPECT_NE(element(svg2, "<path id=\"mark-1\"").find("<title>ctrl: ctrl0003</title>"), std::string::npos);
  EXPECT_NE(element(svg2, "<path id=\"mark-2\"").find("<title>peak: peak0001</title>"), std::string::npos);
  const std::vector<std::string> texts = testsupport::svg_texts(svg2.substr(svg2.find("<g id=\"mark-labels\">")));
  ASSERT_GE(texts.size(), 2U);
  EXPECT_EQ(texts[0], "ctrl: ctrl0003");
  EXPECT_EQ(texts[1], "peak: peak0001");

  // --no-runs leaves the runs out but draws the marked one.
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt", "--no-runs", "--mark", "peak0003"}).exit_code, 0);
  const std::string bare = read_file(dir / "All_peak.svg");
  EXPECT_EQ(bare.find("id=\"series\""), std::string::npos);
  EXPECT_NE(bare.find("<title>peak0003</title>"), std::string::npos);
}

TEST(ColplotMark, TheLabelIsInThePdfsTextAndTheColourOnThePngsRun) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdftotext, "pdftotext");
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  auto chart = [&dir](const std::string& name) {
    return colplot(dir.path(), {"All_peak.txt", "--band", "sem", "--mark", "peak0003", "-o", name}).exit_code;
  };
  ASSERT_EQ(chart("p.pdf"), 0);
  const std::string text = testsupport::text_of_pdf(pdftotext, dir / "p.pdf");
  EXPECT_NE(text.find("peak0003"), std::string::npos) << text;
  EXPECT_NE(text.find("\xC2\xB1 1 SEM"), std::string::npos) << text;
#if COLPLOT_PDF_PNG
  // The run's first stretch, from X 0 to X 1, read from the SVG: its middle,
  // twice over in pixels, lies on the 2.5-wide bold line.
  ASSERT_EQ(chart("p.svg"), 0);
  const std::string mark = element(read_file(dir / "p.svg"), "<path id=\"mark-1\" d=\"M");
  std::istringstream points(mark.substr(std::string("<path id=\"mark-1\" d=\"M").size()));
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(points >> x0 >> y0 >> x1 >> y1) << mark;
  ASSERT_EQ(chart("p.png"), 0);
  const testsupport::Picture picture(dir / "p.png");
  ASSERT_TRUE(picture.read());
  const int px = static_cast<int>(x0 + x1);  // twice the middle
  const int py = static_cast<int>(y0 + y1);
  testsupport::expect_hue(picture, px, py, {0x00, 0x72, 0xB2}, "the marked run");
#endif
}

TEST(ColplotMark, RefusalsLeaveNoChart) {
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  write_file(dir / "All_twin.txt", four_runs("peak"));
  write_file(dir / "wsspickP.OUT",
             " Model and Parameter Definition (001) WSS =  1.000000    \n ------------------------------       \n");
  const std::string help = "Try 'colplot --help' for more information.\n";
  const std::vector<std::string> seven = {
      "All_peak.txt", "--mark", "a",      "--mark", "b",      "--mark", "c", "--mark", "d",
      "--mark",       "e",      "--mark", "f",      "--mark", "g"};
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"All_peak.txt", "--mark", "peak0009"}, "colplot: --mark: no table has a run labelled 'peak0009'\n"},
      {{"All_peak.txt", "--mark", "peak0001", "--mark", "twin:peak0001"},
       "colplot: --mark: no table has a run labelled 'twin:peak0001'\n"},
      {{"All_peak.txt", "All_twin.txt", "-o", "c.svg", "--mark", "peak0002"},
       "colplot: --mark: the tables peak, twin each have a run labelled 'peak0002'; add the table's stem, as in "
       "'peak:peak0002'\n"},
      {seven, "colplot: at most 6 --mark in one chart; 'g' is one too many\n"},
      {{"All_peak.txt", "--mark="}, "colplot: --mark needs a run's label; it is empty\n"},
      {{"All_peak.txt", "--mark"}, "colplot: --mark needs a run's label\n"},
      {{"All_peak.txt", "--mark", "peak0001", "--mark", "peak0001"}, "colplot: --mark 'peak0001' given twice\n"},
      {{"wsspickP.OUT", "--mark", "peak0001"},
       "colplot: --mark fits only tables; 'wsspickP.OUT' is wsspick's excerpt file\n"},
  };
  const std::set<std::string> inputs = files_in(dir.path());
  for (const auto& [args, message] : cases) {
    const RunResult result = colplot(dir.path(), args);
    EXPECT_EQ(result.exit_code, 2) << message;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, message + help);
    EXPECT_EQ(files_in(dir.path()), inputs) << message;
  }
  // Named by its stem, the label two tables hold is found.
  const RunResult named =
      colplot(dir.path(), {"All_peak.txt", "All_twin.txt", "-o", "c.svg", "--mark", "twin:peak0002"});
  EXPECT_EQ(named.exit_code, 0) << named.err;
  EXPECT_NE(read_file(dir / "c.svg").find("<title>twin: peak0002</title>"), std::string::npos);
}

TEST(ColplotMark, SameBytesEachRunInEveryFormat) {
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  write_file(dir / "All_ctrl.txt", four_runs("ctrl"));
  std::vector<std::string> names = {"c.svg"};
  if (COLPLOT_PDF_PNG) names = {"c.svg", "c.pdf", "c.png"};
  for (const std::string& name : names) {
    for (const char* run : {"1", "2"}) {
      const RunResult result = colplot(dir.path(), {"All_peak.txt", "All_ctrl.txt", "--band", "ci95", "--mark",
                                                    "peak0003", "--mark", "ctrl:ctrl0001", "-o", run + name});
      ASSERT_EQ(result.exit_code, 0) << result.err;
    }
    EXPECT_EQ(read_file(dir / ("1" + name)), read_file(dir / ("2" + name))) << name;
  }
}

}  // namespace
