// The chart of wsspick's excerpt file: where it goes, the best fit, the
// band of --within and its count, and values off the scale on its edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "colplot_inputs.hpp"
#include "colplot_support.hpp"
#include "process.hpp"

namespace {

using testsupport::colplot;
using testsupport::excerpts;
using testsupport::expect_well_formed_and_rendered;
using testsupport::files_in;
using testsupport::has_text;
using testsupport::kFits;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

TEST(ColplotFitsChart, FitsChartGoesBesideTheFileAndCountsTheBand) {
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
TEST(ColplotFitsChart, ValuesOffTheScaleAreDrawnAndCounted) {
  TempDir dir;
  std::string text =
      excerpts({"  1.000000    ", "           NaN", "      Infinity", "     -Infinity", "  1000.00    "});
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

}  // namespace
