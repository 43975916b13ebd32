// The fits chart's axes say what they show by default: X the fit, in the
// report's order, Y its WSS (on a logarithmic axis, so said); --xlabel and
// --ylabel replace them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "colplot_support.hpp"
#include "process.hpp"
#include "svg_texts.hpp"

namespace {

using testsupport::colplot;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

// wsspick's excerpt file: one header a fit, one excerpt line under it.
std::string excerpts(const std::vector<std::string>& fields) {
  std::string text;
  int n = 1;
  for (const std::string& wss : fields) {
    text += " Model and Parameter Definition (" + std::to_string(1000 + n++).substr(1) + ") WSS =" + wss + "\n";
    text += "  Bmax (fmol/mg)    1245.30      38.21\n";
  }
  return text;
}

// The text elements after the tick labels: the titles and the legend.
std::vector<std::string> titles_of(const std::string& svg) {
  return testsupport::svg_texts(svg.substr(svg.find("</g>", svg.find("id=\"tick-labels\""))));
}

TEST(ColplotFitsAxisTitles, DefaultTitlesAndTheirReplacements) {
  TempDir dir;
  write_file(dir / "linear.OUT", excerpts({"  2.000000    ", "  1.000000    ", "  4.000000    "}));
  write_file(dir / "log.OUT", excerpts({"  0.001000    ", "  1.000000    ", "  4.000000    "}));
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> titles;  // chart title, X title, Y title
  };
  const Case cases[] = {
      {{"linear.OUT"}, {"linear", "fit, in report order", "WSS"}},
      {{"log.OUT"}, {"log", "fit, in report order", "WSS (log scale)"}},
      {{"linear.OUT", "--xlabel", "model", "--ylabel", "weighted SS"}, {"linear", "model", "weighted SS"}},
      {{"log.OUT", "--ylabel", "WSS of the fit"}, {"log", "fit, in report order", "WSS of the fit"}},
      {{"linear.OUT", "--xlabel", "fit"}, {"linear", "fit", "WSS"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", "f.svg"});
    const RunResult result = colplot(dir.path(), args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::string svg = read_file(dir / "f.svg");
    const std::vector<std::string> texts = titles_of(svg);
    ASSERT_GE(texts.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), c.titles) << c.args[0];
    // The Y title turned a quarter left.
    EXPECT_NE(svg.find("transform=\"rotate(-90 18 "), std::string::npos);
  }
}

}  // namespace
