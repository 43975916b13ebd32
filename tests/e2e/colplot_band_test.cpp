// colplot's band about each table's Average, as --band asks: ± 1 Std Dev,
// ± 1 SEM (Std Dev / √n) or the 95 % confidence interval of the mean
// (t(0.975, n − 1) × Std Dev / √n), n each table's own number of runs, or
// none; its name in the legend, the reason where one run forms none, and
// the refusals of --band.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "colplot_made_table.hpp"
#include "colplot_support.hpp"
#include "process.hpp"
#include "svg_texts.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::colplot;
using testsupport::has_text;
using testsupport::MadeRun;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

// A table of n runs labelled <stem>0001 on over X 1, 2, 3: Average 10 at
// each X, and the Std Dev given.
std::string table_of(const std::string& stem, int n, const std::vector<std::string>& std_dev) {
  std::vector<MadeRun> runs;
  for (int r = 1; r <= n; ++r) runs.push_back({stem + "000" + std::to_string(r), {"9.5", "10", "10.5"}});
  return testsupport::made_table_text({"1", "2", "3"}, runs, {"10", "10", "10"}, std_dev);
}

// The path data of the element with this id.
std::string path_data(const std::string& svg, const std::string& id) {
  // Looks for the exact text `id="<id>" d="`, so d must follow id directly; when that text is not
  // found the result is empty, and half_heights then finds no points.
  const std::string head = "id=\"" + id + "\" d=\"";
  const auto at = svg.find(head);
  if (at == std::string::npos) return "";
  const auto start = at + head.size();
  return svg.substr(start, svg.find('"', start) - start);
}

// Units of the picture a unit of Y: from the first two Y tick labels, each
// 4 below its tick.
double y_units_a_value(const std::string& svg) {
  // Takes the first two texts anchored at their end as the Y tick labels, paired with their
  // baselines; the loop stops once two are found.
  std::vector<std::pair<double, double>> ticks;  // (value, baseline)
  for (auto at = svg.find(" text-anchor=\"end\">"); at != std::string::npos && ticks.size() < 2;
       at = svg.find(" text-anchor=\"end\">", at + 1)) {
    // The baseline is the nearest ` y="` before the anchor, in the same text element; stod stops
    // at the closing quote, as it does after the label's number.
    const auto y_at = svg.rfind(" y=\"", at) + 4;
    const auto text_at = at + std::string(" text-anchor=\"end\">").size();
    ticks.emplace_back(std::stod(svg.substr(text_at)), std::stod(svg.substr(y_at)));
  }
  // With fewer than two labels the scale is 0, which expect_half_heights stops on with ASSERT_GT.
  if (ticks.size() < 2) return 0;
  // SVG y grows downward, so the earlier label's baseline minus the later one's is divided by the
  // later value minus the earlier; the 4-unit offset cancels. For example, labels 0 at 410 and 2
  // at 320 give (410 − 320) / 2 = 45 units a value.
  return (ticks[0].second - ticks[1].second) / (ticks[1].first - ticks[0].first);
}

// The band's half-height at each of its columns, in Y values: its path
// runs along the upper edge and back along the lower one.
std::vector<double> half_heights(const std::string& svg, const std::string& id) {
  // Blanking M and Z leaves plain x y pairs; reading stops at the first text that is not a number.
  std::string d = path_data(svg, id);
  for (char& c : d) {
    if (c == 'M' || c == 'Z') c = ' ';
  }
  std::istringstream numbers(d);
  std::vector<double> ys;
  double x = 0;
  double y = 0;
  while (numbers >> x >> y) ys.push_back(y);
  const double scale = y_units_a_value(svg);
  std::vector<double> halves;
  // The path holds 2n points, the upper edge left to right and then the lower edge right to left,
  // so point p pairs with point 2n − 1 − p. For 3 columns there are 6 points, and column 0 pairs
  // point 0 with point 5.
  const std::size_t n = ys.size() / 2;
  // The lower y minus the upper y is the full height in picture units; halving it and dividing by
  // the scale gives Y values.
  for (std::size_t p = 0; p < n; ++p) halves.push_back((ys[2 * n - 1 - p] - ys[p]) / 2 / scale);
  return halves;
}

// The SVG's coordinates have two decimals: a half-height is good to 0.01
// of a unit over the scale; the printed t to 0.0005.
void expect_half_heights(const std::string& svg, const std::string& id, const std::vector<double>& expected) {
  const std::vector<double> got = half_heights(svg, id);
  ASSERT_EQ(got.size(), expected.size()) << id;
  const double scale = y_units_a_value(svg);
  ASSERT_GT(scale, 0);
  for (std::size_t p = 0; p < got.size(); ++p) {
    // The first term covers rounding to two decimals; the second covers t printed to three
    // decimals. For example, scale 45 and expected 3.182 allow 0.00022 + 0.00159.
    EXPECT_NEAR(got[p], expected[p], 0.01 / scale + 0.0005 * expected[p]) << id << " at X " << p + 1;
  }
}

// kT3 serves tables of 4 runs (3 degrees of freedom), kT1 tables of 2.
const double kT3 = 3.182;   // t(0.975, 3)
const double kT1 = 12.706;  // t(0.975, 1)

TEST(ColplotBandChart, HalfHeightAtEachColumnIsTheStatistic) {
  TempDir dir;
  write_file(dir / "All_a.txt", table_of("a", 4, {"1", "2", "4"}));
  struct Case {
    std::vector<std::string> args;
    std::vector<double> half;
    std::string legend;
  };
  // With 4 runs and Std Dev 1, 2, 4, SEM is Std Dev / √4, giving 0.5, 1, 2, and ci95 is kT3 times
  // that; giving no --band draws the sd band.
  const Case cases[] = {
      {{}, {1, 2, 4}, "\xC2\xB1 1 std dev"},
      {{"--band", "sd"}, {1, 2, 4}, "\xC2\xB1 1 std dev"},
      {{"--band", "sem"}, {0.5, 1, 2}, "\xC2\xB1 1 SEM"},
      {{"--band=ci95"}, {kT3 / 2, kT3, kT3 * 2}, "95 % CI of the mean"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"All_a.txt", "-o", "a.svg"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult result = colplot(dir.path(), args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // A successful run prints nothing on either stream.
    EXPECT_EQ(result.out + result.err, "");
    const std::string svg = read_file(dir / "a.svg");
    expect_half_heights(svg, "band", c.half);
    EXPECT_TRUE(has_text(svg, c.legend)) << c.legend;
    EXPECT_TRUE(has_text(svg, "4 series"));
    // The band's tooltip joins the table's stem and the band's legend name, such as "a: ± 1 SEM".
    EXPECT_NE(svg.find("<title>a: " + c.legend + "</title>"), std::string::npos) << c.legend;
  }
}

TEST(ColplotBandChart, NoneDrawsNoBandAndNamesNone) {
  TempDir dir;
  write_file(dir / "All_a.txt", table_of("a", 4, {"1", "2", "4"}));
  // Without -o the chart goes beside the table, named after it with .svg.
  ASSERT_EQ(colplot(dir.path(), {"All_a.txt", "--band", "none"}).exit_code, 0);
  const std::string svg = read_file(dir / "All_a.svg");
  EXPECT_EQ(svg.find("id=\"band"), std::string::npos);
  const std::vector<std::string> expected = {"4 series", "average"};
  // Only the texts from the legend group onward are taken; with no band just the run count and the
  // average remain.
  std::vector<std::string> legend = testsupport::svg_texts(svg.substr(svg.find("id=\"legend\"")));
  EXPECT_EQ(legend, expected);
  EXPECT_NE(svg.find("id=\"average\""), std::string::npos);
}

TEST(ColplotBandChart, SeveralTablesEachUseTheirOwnRuns) {
  TempDir dir;
  write_file(dir / "All_a.txt", table_of("a", 4, {"1", "2", "4"}));
  // Table b has 2 runs, so its ci95 is kT1 × Std Dev / √2; at column 1 that is 12.706 / 1.414 / 4
  // ≈ 2.246.
  write_file(dir / "All_b.txt", table_of("b", 2, {"0.25", "0.5", "0.25"}));
  write_file(dir / "All_c.txt", table_of("c", 1, {"0", "0", "0"}));
  const RunResult result =
      colplot(dir.path(), {"All_a.txt", "All_b.txt", "All_c.txt", "--band", "ci95", "-o", "abc.svg"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(dir / "abc.svg");
  const double root2 = std::sqrt(2.0);
  // The band-N suffixes follow the tables' order on the command line.
  expect_half_heights(svg, "band-1", {kT3 / 2, kT3, kT3 * 2});
  expect_half_heights(svg, "band-2", {kT1 / root2 / 4, kT1 / root2 / 2, kT1 / root2 / 4});
  // One run has no confidence interval: no band, and the legend says why.
  EXPECT_EQ(svg.find("id=\"band-3\""), std::string::npos);
  for (const char* words : {"95 % CI of the mean", "a: 4 series", "b: 2 series",
                            "c: 1 series, no 95 % CI band: it needs 2 or more series"}) {
    EXPECT_TRUE(has_text(svg, words)) << words;
  }

  // Under sem no t applies: a's halves are Std Dev / 2 and b's are Std Dev / √2.
  ASSERT_EQ(colplot(dir.path(), {"All_a.txt", "All_b.txt", "--band", "sem", "-o", "ab.svg"}).exit_code, 0);
  const std::string sem = read_file(dir / "ab.svg");
  expect_half_heights(sem, "band-1", {0.5, 1, 2});
  expect_half_heights(sem, "band-2", {0.25 / root2, 0.5 / root2, 0.25 / root2});
  EXPECT_TRUE(has_text(sem, "\xC2\xB1 1 SEM"));
}

TEST(ColplotBandChart, OneRunFormsNoSemAndTheLegendSaysWhy) {
  TempDir dir;
  write_file(dir / "All_c.txt", table_of("c", 1, {"0", "0", "0"}));
  const std::pair<const char*, const char*> cases[] = {
      {"sem", "no SEM band: it needs 2 or more series"},
      {"ci95", "no 95 % CI band: it needs 2 or more series"},
  };
  for (const auto& [word, why] : cases) {
    // Each case rewrites All_c.svg, so the checks below see only that case's chart.
    ASSERT_EQ(colplot(dir.path(), {"All_c.txt", "--band", word}).exit_code, 0) << word;
    const std::string svg = read_file(dir / "All_c.svg");
    EXPECT_EQ(svg.find("id=\"band\""), std::string::npos) << word;
    EXPECT_TRUE(has_text(svg, why)) << word;
    EXPECT_TRUE(has_text(svg, "1 series")) << word;
  }
  // The Std Dev row's band is drawn as it stands.
  ASSERT_EQ(colplot(dir.path(), {"All_c.txt", "--band", "sd"}).exit_code, 0);
  EXPECT_NE(read_file(dir / "All_c.svg").find("id=\"band\""), std::string::npos);
}

TEST(ColplotBandChart, RefusalsOfBand) {
  TempDir dir;
  write_file(dir / "All_a.txt", table_of("a", 4, {"1", "2", "4"}));
  // The excerpt file is not a table, so --band is refused for it even though the value sem is
  // valid.
  write_file(dir / "wsspickP.OUT",
             " Model and Parameter Definition (001) WSS =  1.000000    \n ------------------------------       \n");
  const std::string help = "Try 'colplot --help' for more information.\n";
  // The value is case-sensitive, an empty value after = is named as '', a missing value has its
  // own message, and a repeated --band is refused even when both values are valid.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"All_a.txt", "--band", "SEM"}, "colplot: --band takes sd, sem, ci95 or none; 'SEM' is not one\n"},
      {{"All_a.txt", "--band", "ci"}, "colplot: --band takes sd, sem, ci95 or none; 'ci' is not one\n"},
      {{"All_a.txt", "--band="}, "colplot: --band takes sd, sem, ci95 or none; '' is not one\n"},
      {{"All_a.txt", "--band"}, "colplot: --band needs sd, sem, ci95 or none\n"},
      {{"All_a.txt", "--band", "sd", "--band", "sem"}, "colplot: --band given twice\n"},
      {{"wsspickP.OUT", "--band", "sem"},
       "colplot: --band fits only tables; 'wsspickP.OUT' is wsspick's excerpt file\n"},
  };
  for (const auto& [args, message] : cases) {
    const RunResult result = colplot(dir.path(), args);
    // Each refusal exits with 2, writes nothing to stdout, and writes the message and then the
    // help hint to stderr.
    EXPECT_EQ(result.exit_code, 2) << message;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, message + help);
  }
  // A refused run writes no chart, not even for the valid table.
  EXPECT_FALSE(fs::exists(dir / "All_a.svg"));
  EXPECT_FALSE(fs::exists(dir / "wsspickP.svg"));
}

TEST(ColplotBandChart, HelpDescribesBandAndMarkWithAnExample) {
  TempDir dir;
  const RunResult result = colplot(dir.path(), {"--help"});
  ASSERT_EQ(result.exit_code, 0);
  // Each fragment is searched for on its own anywhere in stdout.
  for (const char* words : {"  --band B        tables only:", "sd    \xC2\xB1 1 Std Dev (the default)",
                            "sem   \xC2\xB1 1 SEM, Std Dev / \xE2\x88\x9An", "ci95  the 95 % confidence interval",
                            "none  no band", "  --mark LABEL    tables only:", "STEM:LABEL",
                            "Example: colplot All_peak.txt --band sem --mark peak0003 -o peak.pdf\n",
                            "(fits chart: \"fit, in report order\")", "(fits chart: \"WSS\")"}) {
    EXPECT_NE(result.out.find(words), std::string::npos) << words;
  }
  // The --mark text is matched with its line breaks and its 18-space indent, so rewrapping the
  // help text breaks this check.
  EXPECT_NE(result.out.find("                  colour of its own, labelled where it stands apart;\n"
                            "                  STEM:LABEL names one table's run; up to 6 times: two or\n"
                            "                  more marks are named in the legend, dashed once the\n"
                            "                  colours run out\n"),
            std::string::npos)
      << result.out;
}

}  // namespace
