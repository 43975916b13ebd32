// The band of the best fits through both programs: wsspick runs on a report,
// then colplot charts the excerpt file that run wrote with the same
// percentage. colplot's legend counts what wsspick's band line counts, and
// both keep the same best fit, or none; colplot marks with it every fit
// whose WSS it reads as the same.
//
// The limit is (percent / 100 + 1) * best in single precision; a fit counts
// when its WSS lies strictly below it or equals the best. The best starts at
// 1.0E+30 and only a lower WSS takes its place, so NaN and a WSS of 1.0E+30
// or more are never the best.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "colplot_support.hpp"
#include "process.hpp"
#include "svg_texts.hpp"
#include "wsspick_support.hpp"

namespace {

using namespace testsupport;

struct Row {
  const char* name;
  std::vector<std::string> wss;  // as the report holds them
  std::string percent;
  int count;
  std::optional<std::string> best;  // the fits the chart marks best, as its label names them
};

const Row kRows[] = {
    // 50 / 100 + 1 = 1.5 exactly; the limit 1.5 * 0 is 0, under no fit.
    {"a best of 0, tied", {"1.0", "0.0", "0.0", "0.5"}, "50", 2, "fits 2 and 3"},
    // 0.000001 / 100 is about 1E-8, less than half the step of 2^-23 above
    // 1, so 1 plus it rounds to 1 and the limit is the best itself.
    {"a tie at a positive best in a band too narrow to hold it",
     {"2.0", "1.0", "1.0", "3.0"},
     "0.000001",
     2,
     "fits 2 and 3"},
    // 20 / 100 + 1 rounds to 10066330 * 2^-23 = 1.20000005; times -1 the
    // limit lies below every fit.
    {"a tie at a negative best", {"-1.0", "-1.0", "0.5", "4.0"}, "20", 2, "fits 1 and 2"},
    // The best stays at 1.0E+30; its limit 1.5E+30 lies below both fits.
    {"every fit above the starting best", {"2E30", "3E30"}, "50", 0, std::nullopt},
    // A fit of 1.0E+30 does not lower the best, but equals it.
    {"a fit equal to the starting best", {"1E30"}, "5", 1, std::nullopt},
    // 150 / 100 + 1 = 2.5 exactly, the limit 2.5: 2 and 1 are under it.
    {"NaN and Infinity among the fits", {"NaN", "2.0", "Infinity", "1.0"}, "150", 2, "fit 4"},
    // The limit 1.1 * -Infinity is -Infinity: only the fits equal to it count.
    {"a best of -Infinity, tied", {"3.0", "-Infinity", "-Infinity", "5.0"}, "10", 2, "fits 2 and 3"},
};

std::string fits_text(int n) { return std::to_string(n) + (n == 1 ? " fit" : " fits"); }

// The count of wsspick's band line: « WSS within », the percentage in 10
// columns, «% of best » and the count in 5 columns.
std::optional<int> band_count(const std::string& console) {
  const std::string head = " WSS within ";
  const std::string mark = "% of best ";
  constexpr std::size_t kPercentWidth = 10;
  constexpr std::size_t kCountWidth = 5;
  const auto at = console.find("\n" + head);
  if (at == std::string::npos) return std::nullopt;
  const std::string line = console.substr(at + 1, console.find('\n', at + 1) - at - 1);
  const std::size_t count_at = head.size() + kPercentWidth + mark.size();
  if (line.size() != count_at + kCountWidth || line.compare(head.size() + kPercentWidth, mark.size(), mark) != 0) {
    return std::nullopt;
  }
  return std::stoi(line.substr(count_at));
}

// fits: "fit 4", or "fits 2 and 3" for fits tied at the best WSS as read.
bool has_best_label(const std::string& svg, const std::string& fits) {
  const std::string label = "best: " + fits + ", WSS ";
  for (const std::string& t : svg_texts(svg)) {
    if (t.starts_with(label)) return true;
  }
  return false;
}

TEST(FitBand, ColplotCountsWhatWsspickCounts) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Report report;
    for (const std::string& wss : row.wss) report.block().fit(wss);
    Folder folder;

    const RunResult picked = folder.run_on(report, {"fit", row.percent}, "\n");
    ASSERT_EQ(picked.exit_code, 0) << picked.err;
    EXPECT_EQ(band_count(picked.out), row.count) << picked.out;
    EXPECT_EQ(folder.exists("BEST.OUT"), row.best.has_value());

    RunOptions options;
    options.args = {"wsspickP.OUT", "--within", row.percent};
    options.cwd = folder.path("");
    const RunResult plotted = run_process(PROGRAM_colplot, options);
    ASSERT_EQ(plotted.exit_code, 0) << plotted.err;
    EXPECT_EQ(plotted.out + plotted.err, "");
    const std::string svg = folder.read("wsspickP.svg");
    EXPECT_TRUE(has_text(svg, "within " + row.percent + " % of the best: " + fits_text(row.count))) << svg;
    if (row.best) {
      EXPECT_TRUE(has_best_label(svg, *row.best)) << svg;
    } else {
      EXPECT_EQ(svg.find("<path id=\"best\""), std::string::npos) << svg;
      EXPECT_FALSE(has_text(svg, "best fit"));
    }
  }
}

// Fits that wsspick tells apart but whose excerpt headers print the same
// six digits: wsspick keeps the lowest in BEST.OUT, colplot, reading the
// printed digits, marks every one of them and names them all.
struct PrintedTie {
  const char* name;
  std::vector<std::string> wss;
  std::string kept;   // the WSS in BEST.OUT, as the report holds it
  std::string label;  // colplot's label of the best
  std::size_t rings;  // the diamonds of its best mark
};

// 127175.912 is 127175 + 117/128 in single precision (the step at 2^16 is
// 1/128), below 127176; both print 127176. in six digits. 4.000001 and
// 3.9999996 are single-precision numbers either side of 4 (steps 2^-21
// above, 2^-22 below); all three print 4.00000.
const PrintedTie kPrintedTies[] = {
    {"two", {"200000", "127176", "127175.912"}, "127175.912", "best: fits 2 and 3, WSS 127176.", 2},
    {"three", {"9.0", "4.000001", "7.0", "4.0", "3.9999996"}, "3.9999996", "best: fits 2, 4 and 5, WSS 4.00000", 3},
};

TEST(FitBand, FitsThatPrintAlikeAreMarkedBestTogether) {
  for (const PrintedTie& tie : kPrintedTies) {
    SCOPED_TRACE(tie.name);
    Report report;
    for (const std::string& wss : tie.wss) report.block().fit(wss);
    Folder folder;
    const RunResult picked = folder.run_on(report, {"fit", "5"}, "\n");
    ASSERT_EQ(picked.exit_code, 0) << picked.err;
    EXPECT_NE(folder.read("BEST.OUT").find(" Final WSS = " + Report::pad_left(tie.kept, 14)), std::string::npos);

    RunOptions options;
    options.args = {"wsspickP.OUT", "--within", "1000"};
    options.cwd = folder.path("");
    const RunResult plotted = run_process(PROGRAM_colplot, options);
    ASSERT_EQ(plotted.exit_code, 0) << plotted.err;
    EXPECT_EQ(plotted.out + plotted.err, "");
    const std::string svg = folder.read("wsspickP.svg");
    EXPECT_TRUE(has_text(svg, tie.label)) << svg;
    const auto best = svg.find("<path id=\"best\" d=\"");
    ASSERT_NE(best, std::string::npos) << svg;
    const std::string d = svg.substr(best, svg.find('"', best + 19) - best);
    EXPECT_EQ(static_cast<std::size_t>(std::count(d.begin(), d.end(), 'M')), tie.rings) << d;
  }
}

}  // namespace
