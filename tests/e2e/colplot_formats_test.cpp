// colplot's charts of several tables and of wsspick's fits, in SVG, PDF and
// PNG, checked with readers other than colplot: xmllint and rsvg-convert
// for the SVG, pdfinfo and pdftotext for the PDF, cairo's PNG reader for
// the PNG; the same bytes run after run; and the refusals of inputs and
// options that do not go together.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart_readers.hpp"
#include "process.hpp"
#include "required_tool.hpp"
#include "svg_texts.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::run_process;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::text_of_pdf;
using testsupport::write_file;
#if COLPLOT_PDF_PNG
using testsupport::expect_hue;
using testsupport::Picture;
#endif

RunResult run_in(const std::string& program, const fs::path& cwd, std::vector<std::string> args) {
  RunOptions options;
  options.args = std::move(args);
  options.cwd = cwd;
  options.timeout_seconds = 40;
  return run_process(program, options);
}

RunResult colplot(const fs::path& cwd, std::vector<std::string> args) {
  return run_in(PROGRAM_colplot, cwd, std::move(args));
}

std::set<std::string> files_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A general-form field of colmerge for a one-digit whole number.
std::string field(int n) { return "     " + std::to_string(n) + ".000    "; }

// A table of two runs over X 0 to 4: one run at low, one at high, the
// Average halfway and the Std Dev half the difference at every X.
std::string flat_table(const std::string& label, int low, int high) {
  std::string text = "X Values >";
  for (int x = 0; x <= 4; ++x) text += "\t" + field(x);
  text += "\t      Xmax\t      Ymax\n";
  for (int run = 1; run <= 2; ++run) {
    text += label + "000" + std::to_string(run) + std::string(6 - label.size(), ' ');
    for (int x = 0; x <= 4; ++x) text += "\t" + field(run == 1 ? low : high);
    text += "\t" + field(4) + "\t" + field(high) + "\n";
  }
  const int mean = (low + high) / 2;
  const int spread = (high - low) / 2;
  for (const auto& [name, value] : {std::pair<std::string, int>{"Average   ", mean}, {"Std Dev   ", spread},
                                    {"CV %      ", 1}}) {
    text += name + "\t";
    for (int p = 0; p < 7; ++p) text += field(value) + "\t";
    text += "\n";
  }
  return text;
}

// wsspick's excerpt file: one header a fit, with the excerpt lines between.
std::string excerpts(const std::vector<std::string>& fields) {
  std::string text;
  int n = 1;
  for (const std::string& wss : fields) {
    const std::string number = std::to_string(1000 + n++).substr(1);
    text += " Model and Parameter Definition (" + number + ") WSS =" + wss + "\n";
    text += " ------------------------------       \n";
    text += "  Bmax (fmol/mg)    1245.30      38.21\n";
  }
  return text;
}

const std::vector<std::string> kFits = {"  0.842150    ", "  0.318770    ", "   12.4410    ", "  0.325000    "};

// --- The outside readers. ---

void expect_one_page_of_600_by_375(const std::string& pdfinfo, const fs::path& pdf) {
  RunOptions options;
  options.args = {pdf.string()};
  const RunResult info = run_process(pdfinfo, options);
  ASSERT_EQ(info.exit_code, 0) << info.err;
  EXPECT_NE(info.out.find("\nPages:           1\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("\nPage size:       600 x 375 pts\n"), std::string::npos) << info.out;
  EXPECT_EQ(info.out.find("CreationDate"), std::string::npos) << info.out;
  EXPECT_EQ(info.out.find("ModDate"), std::string::npos) << info.out;
}

void expect_well_formed_and_rendered(const fs::path& svg) {
  NEED_TOOL(xmllint, "xmllint");
  NEED_TOOL(rsvg, "rsvg-convert");
  RunOptions lint;
  lint.args = {"--noout", svg.string()};
  const RunResult linted = run_process(xmllint, lint);
  EXPECT_EQ(linted.exit_code, 0) << svg << ": " << linted.err;
  EXPECT_EQ(linted.err, "") << svg;
  RunOptions render;
  render.args = {svg.string(), "-o", (svg.string() + ".png")};
  const RunResult rendered = run_process(rsvg, render);
  EXPECT_EQ(rendered.exit_code, 0) << svg << ": " << rendered.err;
  EXPECT_EQ(read_file(svg.string() + ".png").substr(0, 8), "\x89PNG\r\n\x1a\n") << svg;
}

// Two conditions: ctrl with runs at 2 and 4 (Average 3), drug with runs at
// 4 and 6 (Average 5), over X 0 to 4.
struct TwoConditions {
  TempDir dir;
  TwoConditions() {
    write_file(dir / "All_ctrl.txt", flat_table("ctrl", 2, 4));
    write_file(dir / "All_drug.txt", flat_table("drug", 4, 6));
  }
  RunResult chart(const std::string& name, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"All_ctrl.txt", "All_drug.txt", "-o", name, "--title", "Binding at 37 C",
                                     "--xlabel", "time (min)", "--ylabel", "bound (fmol)"};
    args.insert(args.end(), more.begin(), more.end());
    return colplot(dir.path(), args);
  }
};

TEST(ColplotFormats, PdfOfTwoConditionsIsOnePageWithItsTextAsText) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdfinfo, "pdfinfo");
  NEED_TOOL(pdftotext, "pdftotext");
  TwoConditions two;
  const RunResult result = two.chart("compare.PDF");
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out + result.err, "");
  EXPECT_EQ(read_file(two.dir / "compare.PDF").substr(0, 5), "%PDF-");
  expect_one_page_of_600_by_375(pdfinfo, two.dir / "compare.PDF");
  const std::string text = text_of_pdf(pdftotext, two.dir / "compare.PDF");
  for (const char* words : {"Binding at 37 C", "time (min)", "bound (fmol)", "ctrl: 2 series", "drug: 2 series"}) {
    EXPECT_NE(text.find(words), std::string::npos) << words << " not in:\n" << text;
  }
}

// Where the averages lie: two legend rows and the X axis title raise the
// plot's bottom to 410 - 18 - 18 = 374, the title of one line leaves its
// top at 50, the Y axis title moves its left edge to 60 + 18 = 78. Y runs
// from 2 to 6 and X from 0 to 4, so Average 3 is at y 374 - 324 / 4 = 293,
// Average 5 at y 131, both 2.5 wide; X 1.5 is at x 78 + 702 × 1.5 / 4 =
// 341.25. Twice that in pixels: rows 585 and 261 lie inside the lines.
TEST(ColplotFormats, PngHoldsEachConditionsHueOnItsAverage) {
  NEED_PDF_AND_PNG();
#if COLPLOT_PDF_PNG
  TwoConditions two;
  for (const auto& [scale, args] : {std::pair<int, std::vector<std::string>>{2, {}}, {1, {"--scale", "1"}},
                                    {3, {"--scale=3"}}}) {
    const std::string name = "compare" + std::to_string(scale) + ".png";
    const RunResult result = two.chart(name, args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const Picture picture(two.dir / name);
    ASSERT_TRUE(picture.read()) << name;
    EXPECT_EQ(picture.width(), 800 * scale) << name;
    EXPECT_EQ(picture.height(), 500 * scale) << name;
    if (scale == 2) {
      expect_hue(picture, 682, 585, {0xE6, 0x9F, 0x00}, "ctrl's average");
      expect_hue(picture, 682, 261, {0x56, 0xB4, 0xE9}, "drug's average");
      expect_hue(picture, 10, 10, {0xFF, 0xFF, 0xFF}, "the background");
    }
  }
#endif
}

// Fits 1 to 3 with WSS 1, 2 and 4: X runs from 0 to 4 (a fit's room past
// the last) over 78 to 780, Y from 1 to 4 over 392 to 50 (the default axis
// titles take 18 from the left and the bottom), so the best fit, 1, is at
// (253.5, 392); its mark is a diamond of radius 8, 2 wide, whose upper left
// side passes (249.5, 388).
TEST(ColplotFormats, FitsChartMarksTheBestFitInPdfAndPng) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdftotext, "pdftotext");
  NEED_TOOL(pdfinfo, "pdfinfo");
  TempDir dir;
  write_file(dir / "wsspickP.OUT", excerpts({"  2.000000    ", "  1.000000", "  4.000000    "}));
  ASSERT_EQ(colplot(dir.path(), {"wsspickP.OUT", "-o", "fits.pdf"}).exit_code, 0);
  expect_one_page_of_600_by_375(pdfinfo, dir / "fits.pdf");
  const std::string text = text_of_pdf(pdftotext, dir / "fits.pdf");
  EXPECT_NE(text.find("best: fit 2, WSS 1.000000"), std::string::npos) << text;
  EXPECT_NE(text.find("wsspickP"), std::string::npos) << text;
#if COLPLOT_PDF_PNG
  write_file(dir / "best_first.OUT", excerpts({"  1.000000    ", "  2.000000    ", "  4.000000    "}));
  const RunResult result = colplot(dir.path(), {"best_first.OUT", "-o", "fits.png"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const Picture picture(dir / "fits.png");
  ASSERT_TRUE(picture.read());
  EXPECT_EQ(picture.width(), 1600);
  expect_hue(picture, 499, 776, {0xD5, 0x5E, 0x00}, "the best fit's mark");
#endif
}

TEST(ColplotFormats, SameInputsGiveSameBytesInEveryFormat) {
  TwoConditions two;
  write_file(two.dir / "wsspickP.OUT", excerpts(kFits));
  std::vector<std::string> names = {"c.svg"};
  if (COLPLOT_PDF_PNG) names = {"c.svg", "c.pdf", "c.png"};
  for (const std::string& name : names) {
    ASSERT_EQ(two.chart("1" + name).exit_code, 0) << name;
    ASSERT_EQ(two.chart("2" + name).exit_code, 0) << name;
    EXPECT_EQ(read_file(two.dir / ("1" + name)), read_file(two.dir / ("2" + name))) << name;
    ASSERT_EQ(colplot(two.dir.path(), {"wsspickP.OUT", "--within", "5", "-o", "f1" + name}).exit_code, 0) << name;
    ASSERT_EQ(colplot(two.dir.path(), {"-o", "f2" + name, "--within", "5", "wsspickP.OUT"}).exit_code, 0) << name;
    EXPECT_EQ(read_file(two.dir / ("f1" + name)), read_file(two.dir / ("f2" + name))) << name;
  }
}

// --- What the SVG of several tables holds. ---

bool has_text(const std::string& svg, const std::string& words) {
  for (const std::string& t : testsupport::svg_texts(svg)) {
    if (t == words) return true;
  }
  return false;
}

TEST(ColplotFormats, SeveralTablesShareAChartInThePalette) {
  TwoConditions two;
  fs::create_directories(two.dir / "sub");
  write_file(two.dir / "sub" / "All_ctrl.csv", flat_table("ctrl", 1, 3));
  const RunResult result = colplot(two.dir.path(), {"All_ctrl.txt", "All_drug.txt", "sub/All_ctrl.csv", "-o", "c.svg"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(two.dir / "c.svg");
  expect_well_formed_and_rendered(two.dir / "c.svg");
  // Each table's band, runs and average in its hue, in that order.
  std::size_t last = 0;
  for (const std::string element : {"<path id=\"band-1\"", "<path id=\"band-2\"", "<path id=\"band-3\"",
                                    "<g id=\"series-1\"", "<g id=\"series-2\"", "<g id=\"series-3\"",
                                    "<path id=\"average-1\"", "<path id=\"average-2\"", "<path id=\"average-3\""}) {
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

TEST(ColplotFormats, NoRunsLeavesAveragesAndBands) {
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
TEST(ColplotFormats, TitlesWrapAndAreEscaped) {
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

// --- The fits chart. ---

TEST(ColplotFormats, FitsChartGoesBesideTheFileAndCountsTheBand) {
  TempDir dir;
  // Fit 4 (0.325) lies within 5 % of the best (0.31877 × 1.05 = 0.3347...),
  // fit 1 (0.84215) does not.
  write_file(dir / "wsspickP.OUT", excerpts(kFits));
  const RunResult result = colplot(dir.path(), {"wsspickP.OUT", "--within", "5"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out + result.err, "");
  EXPECT_EQ(files_in(dir.path()), (std::set<std::string>{"wsspickP.OUT", "wsspickP.svg"}));
  const std::string svg = read_file(dir / "wsspickP.svg");
  expect_well_formed_and_rendered(dir / "wsspickP.svg");
  EXPECT_TRUE(has_text(svg, "4 fits"));
  EXPECT_TRUE(has_text(svg, "best: fit 2, WSS 0.318770"));
  EXPECT_TRUE(has_text(svg, "within 5 % of the best: 2 fits"));
  EXPECT_NE(svg.find("<path id=\"within\""), std::string::npos);
  EXPECT_NE(svg.find("<path id=\"best\""), std::string::npos);
  // 12.441 is less than 100 times 0.31877: a linear axis from 0.
  EXPECT_TRUE(has_text(svg, "0"));
  EXPECT_EQ(svg.find("<path id=\"off-scale\""), std::string::npos);
}

// NaN, Infinity and -Infinity are drawn on the edges and counted; past 999
// fits the number in brackets is "***" and is not read.
TEST(ColplotFormats, ValuesOffTheScaleAreDrawnAndCounted) {
  TempDir dir;
  std::string text = excerpts({"  1.000000    ", "           NaN", "      Infinity", "     -Infinity", "  1000.00    "});
  text += " Model and Parameter Definition (***) WSS =  0.500000    \n";
  write_file(dir / "fits.OUT", text);
  const RunResult result = colplot(dir.path(), {"fits.OUT", "-o", "f.svg"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(dir / "f.svg");
  expect_well_formed_and_rendered(dir / "f.svg");
  EXPECT_TRUE(has_text(svg, "6 fits"));
  EXPECT_TRUE(has_text(svg, "best: fit 4, WSS -Infinity"));
  EXPECT_TRUE(has_text(svg, "off the scale: 1 NaN, 1 Infinity, 1 -Infinity or 0 and below"));
  EXPECT_NE(svg.find("<path id=\"off-scale\""), std::string::npos);
  EXPECT_NE(svg.find("<path id=\"not-a-number\""), std::string::npos);
  // 1000 is more than 100 times 0.5: a logarithmic axis of decades.
  for (const char* label : {"0.1", "1", "10", "100", "1000"}) EXPECT_TRUE(has_text(svg, label)) << label;
}

// --- Refusals that need the inputs read. ---

TEST(ColplotFormats, InputsAndOptionsThatDoNotGoTogetherAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string message;
  };
  const std::string help = "\nTry 'colplot --help' for more information.\n";
  const Case cases[] = {
      {"an unknown extension", {"All_ctrl.txt", "-o", "chart.jpg"},
       "colplot: 'chart.jpg': a chart's name ends in .svg, .pdf or .png, or has no extension" + help},
      {"an extension in capitals that is none of the three", {"All_ctrl.txt", "-o", "c.d/chart.SVGZ"},
       "colplot: 'c.d/chart.SVGZ': a chart's name ends in .svg, .pdf or .png, or has no extension" + help},
      {"--within with a table", {"All_ctrl.txt", "--within", "5"},
       "colplot: --within fits only wsspick's excerpt file; 'All_ctrl.txt' is a table" + help},
      {"--no-runs with the excerpt file", {"wsspickP.OUT", "--no-runs"},
       "colplot: --no-runs fits only tables; 'wsspickP.OUT' is wsspick's excerpt file" + help},
      {"a table and the excerpt file", {"All_ctrl.txt", "wsspickP.OUT", "-o", "c.svg"},
       "colplot: wsspickP.OUT: wsspick's excerpt file is charted alone, not with 'All_ctrl.txt'\n"},
      {"an excerpt file without a header", {"empty.OUT"},
       "colplot: empty.OUT: neither a table written by colmerge (its first line begins with 'X Values >') nor "
       "wsspick's excerpt file (no line holds a fit's header, 'Model and Parameter Definition (NNN) WSS = <value>')\n"},
      {"a header with an unreadable WSS", {"bad.OUT"},
       "colplot: bad.OUT: line 4: the WSS field '  0.3x8770    ' is not a number\n"},
      {"a header with asterisks", {"stars.OUT"},
       "colplot: stars.OUT: line 1: the WSS field '**************' is not a number\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    write_file(dir / "All_ctrl.txt", flat_table("ctrl", 2, 4));
    write_file(dir / "wsspickP.OUT", excerpts(kFits));
    write_file(dir / "empty.OUT", " Model and Parameter Definition\n ------\n");
    write_file(dir / "bad.OUT", excerpts({"  0.842150    ", "  0.3x8770    "}));
    write_file(dir / "stars.OUT", excerpts({"**************"}));
    const std::set<std::string> before = files_in(dir.path());
    const RunResult result = colplot(dir.path(), c.args);
    EXPECT_EQ(result.exit_code, 2) << c.what;
    EXPECT_EQ(result.err, c.message) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(files_in(dir.path()), before) << c.what;
  }
}

// A colplot built without librsvg refuses PDF and PNG in one line, writes
// SVG as any other, and says so in --version.
TEST(ColplotFormats, BuildWithoutLibrsvgRefusesPdfAndPng) {
  TempDir dir;
  write_file(dir / "All_ctrl.txt", flat_table("ctrl", 2, 4));
  for (const char* name : {"c.pdf", "c.png"}) {
    const RunResult refused = run_in(PROGRAM_colplot_without_rsvg, dir.path(), {"All_ctrl.txt", "-o", name});
    EXPECT_EQ(refused.exit_code, 2) << name;
    EXPECT_EQ(refused.err, std::string("colplot: ") + name +
                               ": this colplot was built without librsvg, so it writes SVG only; for PDF and PNG "
                               "install librsvg and cairo (Debian: librsvg2-dev libcairo2-dev; macOS: brew install "
                               "librsvg pkg-config) and build it again\n");
    EXPECT_EQ(files_in(dir.path()), std::set<std::string>{"All_ctrl.txt"}) << name;
  }
  const RunResult version = run_in(PROGRAM_colplot_without_rsvg, dir.path(), {"--version"});
  EXPECT_EQ(version.out, "colplot 1.0\nCharts: SVG (built without librsvg: no PDF or PNG)\n");
  ASSERT_EQ(run_in(PROGRAM_colplot_without_rsvg, dir.path(), {"All_ctrl.txt"}).exit_code, 0);
  ASSERT_EQ(colplot(dir.path(), {"All_ctrl.txt", "-o", "full.svg"}).exit_code, 0);
  EXPECT_EQ(read_file(dir / "All_ctrl.svg"), read_file(dir / "full.svg"));
}

// A chart file that cannot take the bytes (a file size limit of 2 KB, its
// signal ignored): the write error comes back through cairo's stream
// callback as the chart's message, and no file is left, in every format.
TEST(ColplotFormats, AChartThatCannotBeWrittenLeavesNothing) {
  TwoConditions two;
  std::vector<std::string> names = {"c.svg"};
  if (COLPLOT_PDF_PNG) names = {"c.svg", "c.pdf", "c.png"};
  for (const std::string& name : names) {
    RunOptions options;
    options.args = {"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" All_ctrl.txt All_drug.txt -o \"$1\"", PROGRAM_colplot,
                    name};
    options.cwd = two.dir.path();
    options.timeout_seconds = 40;
    const RunResult result = run_process("/bin/sh", options);
    EXPECT_EQ(result.exit_code, 2) << name;
    EXPECT_EQ(result.err, "colplot: " + name + ": cannot write the chart: File too large\n") << name;
    EXPECT_EQ(files_in(two.dir.path()), (std::set<std::string>{"All_ctrl.txt", "All_drug.txt"})) << name;
  }
}

}  // namespace
