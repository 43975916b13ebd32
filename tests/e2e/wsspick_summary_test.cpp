// wsspick's summary, end to end: which fits the band count takes, a report of
// more than 999 fits, and the editor started on the finished best file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wsspick_support.hpp"

namespace {

using namespace testsupport;

// Each fit in a block of its own. The band limit is (percent / 100 + 1) *
// best in single precision; a fit counts when its WSS lies strictly below
// it or equals the best.
TEST(WsspickSummary, BandCountAtItsEdges) {
  struct Case {
    const char* name;
    std::vector<std::string> wss;
    std::string percent;
    std::string console_fits;
    std::string percent_field;
    int count;
  };
  const std::string w0 = "   0.00000    ";
  const std::string w1 = "   1.00000    ";
  const std::string w2 = "   2.00000    ";
  const std::string w2_2 = "   2.20000    ";
  const std::string w2_1999998 = "   2.20000    ";  // 2.19999980926513671875 rounds to 6 digits as 2.20000
  const Case cases[] = {
      // 10 / 100 is 13421773 * 2^-27; plus 1 rounds to 9227469 * 2^-23, and
      // times 2 that is exactly 2.2 in single precision. The single value one
      // step below, 9227468 * 2^-22 = 2.19999980926513671875, is inside.
      {"WSS equal to the limit is out",
       {"2.0", "2.2", "2.1999998"},
       "10",
       fit_line(1, true, w2, w2) + fit_line(2, false, w2_2, w2) + fit_line(3, false, w2_1999998, w2),
       "  10.0    ",
       2},
      // With a best of 0 the limit is 0: only the fits equal to the best count.
      {"best of zero counts itself",
       {"1.0", "0", "0.0", "0.5"},
       "50",
       fit_line(1, true, w1, w1) + fit_line(2, true, w0, w0) + fit_line(3, false, w0, w0) +
           fit_line(4, false, "  0.500000    ", w0),
       "  50.0    ",
       2},
      {"a single fit above zero", {"3.5"}, "5", fit_line(1, true, "   3.50000    ", "   3.50000    "), "  5.00    ", 1},
      // A first WSS of 1.0E+30 or more does not lower the best it starts from.
      {"first WSS above the starting best",
       {"2E30", "3E30"},
       "5",
       fit_line(1, false, "  0.200000E+31", "  0.100000E+31") + fit_line(2, false, "  0.300000E+31", "  0.100000E+31"),
       "  5.00    ",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report report;
    for (const auto& wss : c.wss) report.block().fit(wss);
    Folder folder;

    const auto result = folder.run_on(report, {"fit", c.percent}, "\n");

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + c.console_fits + run_end(c.percent_field, c.count));
  }
}

// Every fit is recorded and counted, however many there are; past 999 the
// three-column numbers of the fit lines and excerpt headers are asterisks.
TEST(WsspickSummary, MoreThan999FitsAreAllCounted) {
  constexpr int kFits = 1001;
  Report report;
  for (int i = 1; i < kFits; ++i) report.block().fit("1.0");
  const std::size_t last_block = report.size() + 1;
  report.block().fit("0.5");
  Folder folder;

  const auto result = folder.run_on(report, {"fit", "150"}, "\n");

  const std::string w1 = "   1.00000    ";
  const std::string w0_5 = "  0.500000    ";
  std::string fits = fit_line(1, true, w1, w1);
  std::string excerpts = fit_excerpt(1, w1);
  for (int i = 2; i < kFits; ++i) {
    fits += fit_line(i, false, w1, w1);
    excerpts += fit_excerpt(i, w1);
  }
  fits += fit_line(kFits, true, w0_5, w0_5);
  excerpts += fit_excerpt(kFits, w0_5);
  ASSERT_NE(fits.find(" The WSS(*** ) is "), std::string::npos);
  ASSERT_NE(excerpts.find(" (***) WSS ="), std::string::npos);
  // 150 % above 0.5 is 1.25: all 1001 fits are inside.
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fits + run_end("  150.    ", kFits));
  EXPECT_EQ(folder.read("wsspickP.OUT"), excerpts);
  EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(last_block, report.size())));
}

// The shell commands see every file as written so far, and their output
// follows what the program printed before them.
TEST(WsspickSummary, EditorSeesTheFinishedBestFile) {
  Report report;
  report.block().fit("1.0");
  Folder folder;
  testsupport::write_script(folder.path("tools") / "bbedit", "#!/bin/sh\necho \"[bbedit $*]\"\nwc -c < \"$1\"\n");

  const auto result = folder.run_on(report);

  const std::string bytes = std::to_string(report.size() * 81);
  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, "   1.00000    ", "   1.00000    ") +
                            "\n WSS within   5.00    % of best     1\n" + kEditorRan + bytes + "\n" + kClosingLines);
}

}  // namespace
