// colplot's charts in PDF and PNG, checked with readers other than
// colplot: pdfinfo and pdftotext for the PDF, cairo's PNG reader for the
// PNG; the same bytes run after run in every format; and a build without
// librsvg, which writes SVG only.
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
#include "colplot_inputs.hpp"
#include "colplot_support.hpp"
#include "process.hpp"
#include "required_tool.hpp"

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
using testsupport::colplot;
using testsupport::excerpts;
using testsupport::files_in;
using testsupport::flat_table;
using testsupport::kFits;
using testsupport::run_colplot;
using testsupport::TwoConditions;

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
  for (const auto& [scale, args] :
       {std::pair<int, std::vector<std::string>>{2, {}}, {1, {"--scale", "1"}}, {3, {"--scale=3"}}}) {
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

// A colplot built without librsvg refuses PDF and PNG in one line, writes
// SVG as any other, and says so in --version.
TEST(ColplotFormats, BuildWithoutLibrsvgRefusesPdfAndPng) {
  TempDir dir;
  write_file(dir / "All_ctrl.txt", flat_table("ctrl", 2, 4));
  for (const char* name : {"c.pdf", "c.png"}) {
    const RunResult refused = run_colplot(PROGRAM_colplot_without_rsvg, dir.path(), {"All_ctrl.txt", "-o", name});
    EXPECT_EQ(refused.exit_code, 2) << name;
    EXPECT_EQ(refused.err, std::string("colplot: ") + name +
                               ": this colplot was built without librsvg, so it writes SVG only; for PDF and PNG "
                               "install librsvg and cairo (Debian: librsvg2-dev libcairo2-dev; macOS: brew install "
                               "librsvg pkg-config) and build it again\n");
    EXPECT_EQ(files_in(dir.path()), std::set<std::string>{"All_ctrl.txt"}) << name;
  }
  const RunResult version = run_colplot(PROGRAM_colplot_without_rsvg, dir.path(), {"--version"});
  EXPECT_EQ(version.out, "colplot 1.0\nCharts: SVG (built without librsvg: no PDF or PNG)\n");
  ASSERT_EQ(run_colplot(PROGRAM_colplot_without_rsvg, dir.path(), {"All_ctrl.txt"}).exit_code, 0);
  ASSERT_EQ(colplot(dir.path(), {"All_ctrl.txt", "-o", "full.svg"}).exit_code, 0);
  EXPECT_EQ(read_file(dir / "All_ctrl.svg"), read_file(dir / "full.svg"));
}

}  // namespace
