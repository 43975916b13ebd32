// wsspick's scan of a report, end to end: blocks and their starts, the fit
// lines and their markers, BEST.OUT, the excerpts in wsspickP.OUT, and the
// stop for a report that is not from a normal fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wsspick_support.hpp"

namespace {

using namespace testsupport;

const std::string kWss1 = "   1.00000    ";
const std::string kWss2 = "   2.00000    ";
const std::string kWss5 = "   5.00000    ";
const std::string kPercent5 = "  5.00    ";

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> lines_of(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
  return {lines.begin() + static_cast<std::ptrdiff_t>(first - 1), lines.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::string excerpt_header(std::string_view section_line, int n, std::string_view wss_field) {
  return std::string(section_line) + " (" + three_columns(n, '0') + ") WSS =" + std::string(wss_field) + "\n";
}

std::string excerpt_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += pad(line, 38) + "\n";
  return out;
}

TEST(WsspickScan, SeveralBlocksKeepTheBestBlockAndWriteEveryExcerpt) {
  Folder folder;
  const std::string report = testsupport::read_file(fs::path(TEST_FIXTURES_DIR) / "wsspick" / "several_fits.OUT");
  const std::vector<std::string> lines = split_lines(report);
  ASSERT_EQ(lines.size(), 95U);
  folder.write("binding.OUT", report);

  const auto result = folder.run({"binding", "80"}, "\n");

  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  const std::string w12_5 = "   12.5000    ";
  const std::string w3_25 = "   3.25000    ";
  const std::string w7 = "   7.00000    ";
  const std::string w5_5 = "   5.50000    ";
  // Fit 1 lowers the best from 1.0E+30; fit 2 lowers it again in the next
  // block, and fits 3 and 4 are worse but in that block (the block start
  // before fit 4 is cancelled by "MAE  =" two lines above it); fit 5 only
  // equals the best, in a block of its own. Within 80 % of 3.25: 3.25 twice
  // and 5.5.
  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, w12_5, w12_5) +
                            fit_line(2, true, w3_25, w3_25) + fit_line(3, true, w7, w3_25) +
                            fit_line(4, true, w5_5, w3_25) + fit_line(5, false, w3_25, w3_25) +
                            run_end("  80.0    ", 3));
  // The second block runs from its key (line 23) to the line before the
  // key of the fifth fit (line 77).
  EXPECT_EQ(folder.read("BEST.OUT"), block_file(lines_of(lines, 23, 76)));
  const std::string section = " Model and Parameter Definition";
  EXPECT_EQ(folder.read("wsspickP.OUT"),
            excerpt_header(section, 1, w12_5) + excerpt_lines(lines_of(lines, 15, 21)) +
                excerpt_header(section, 2, w3_25) + excerpt_lines(lines_of(lines, 34, 40)) +
                excerpt_header(section, 3, w7) + excerpt_lines(lines_of(lines, 51, 57)) +
                excerpt_header(section, 4, w5_5) + excerpt_lines(lines_of(lines, 71, 76)) +
                excerpt_header(section, 5, w3_25) + excerpt_lines(lines_of(lines, 88, 94)));
  EXPECT_FALSE(folder.exists("temp.OUT"));
}

// "MAE  =" cancels a block start only from exactly two lines above.
TEST(WsspickScan, CancelKeyCountsOnlyTwoLinesAbove) {
  struct Case {
    int lines_above;
    bool cancelled;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.lines_above);
    Report report;
    report.block("first").fit("1.0").line(" MAE  =     0.2950");
    for (int i = 1; i < c.lines_above; ++i) report.line("");
    const std::size_t second_key = report.size() + 1;
    report.block("second").fit("2.0");
    Folder folder;

    const auto result = folder.run_on(report);

    EXPECT_EQ(result.exit_code, 0);
    // A cancelled start leaves the second fit in the block of the best: it
    // is marked, and that block runs to the end of the report.
    EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss1, kWss1) +
                              fit_line(2, c.cancelled, kWss2, kWss1) + run_end(kPercent5, 1));
    EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(1, c.cancelled ? report.size() : second_key - 1)));
  }
}

// Lines before the first block start form a block of their own, kept only
// when they hold a new best; a key on the first two lines always starts a
// block.
TEST(WsspickScan, LinesBeforeTheFirstBlockStart) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::size_t best_from;  // first line of BEST.OUT
  };
  const Case cases[] = {
      {"key on line 1", {}, 1},
      {"key on line 2 below the cancel key", {" MAE  =     0.1000"}, 2},
      {"key on line 3 cancelled from line 1", {" MAE  =     0.1000", " preamble"}, 1},
      {"preamble without a fit", {" Fitrun 4.2", " Data file: a.dat", ""}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report report;
    for (const auto& line : c.before) report.line(line);
    report.block().fit("1.0");
    Folder folder;

    const auto result = folder.run_on(report);

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(c.best_from, report.size())));
  }
}

TEST(WsspickScan, FitBeforeTheFirstBlockStartKeepsTheseLinesAsBest) {
  Report report;
  report.line(" Fitrun 4.2").fit("1.0");
  const std::size_t preamble_end = report.size();
  report.block().fit("2.0");
  Folder folder;

  const auto result = folder.run_on(report);

  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss1, kWss1) +
                            fit_line(2, false, kWss2, kWss1) + run_end(kPercent5, 1));
  EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(1, preamble_end)));
}

// Two blocks whose fits are laid out normally, except that the second
// fit's "Final WSS" stands `above` lines over its parameter section. Any
// distance but eight stops the run (status 1) after its message, leaving
// the files as they were at that line.
TEST(WsspickScan, FinalWssMustStandEightLinesAbove) {
  for (const int above : {7, 8, 9}) {
    SCOPED_TRACE(above);
    Report report;
    report.block("first").fit("1.0");
    const std::size_t first_block_end = report.size();
    report.block("second").fit("2.0", above);
    const std::size_t section_line = first_block_end + 2 + static_cast<std::size_t>(above);
    Folder folder;
    folder.write("bad.OUT", report.text());

    const auto result = folder.run({"bad.txt", "5"}, "\n");

    const std::string first_fit = kWsspickBanner + kColumnHeader + fit_line(1, true, kWss1, kWss1);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(1, first_block_end)));
    if (above == 8) {
      EXPECT_EQ(result.exit_code, 0);
      EXPECT_EQ(result.out, first_fit + fit_line(2, false, kWss2, kWss1) + run_end(kPercent5, 1));
      EXPECT_EQ(folder.read("wsspickP.OUT"), fit_excerpt(1, kWss1) + fit_excerpt(2, kWss2));
      EXPECT_FALSE(folder.exists("temp.OUT"));
      continue;
    }
    // The name in the message is the one given, not the file's.
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, first_fit + not_normal_fit_message("bad.txt"));
    EXPECT_EQ(folder.read("temp.OUT"), block_file(report.range(first_block_end + 1, section_line)));
    EXPECT_EQ(folder.read("wsspickP.OUT"), fit_excerpt(1, kWss1));
  }
}

TEST(WsspickScan, ParameterSectionAmongTheFirstEightLinesStops) {
  Report report;
  report.block().wss_line("1.0").line("").line("").parameters();
  Folder folder;

  const auto result = folder.run_on(report);

  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + not_normal_fit_message("fit"));
  EXPECT_EQ(folder.read("temp.OUT"), block_file(report.range(1, 5)));
  EXPECT_EQ(folder.read("wsspickP.OUT"), "");
  EXPECT_FALSE(folder.exists("BEST.OUT"));
}

TEST(WsspickScan, EqualWssIsNoNewBest) {
  Report report;
  report.block("first").fit("2.0");
  const std::size_t first_block_end = report.size();
  report.block("second").fit("2.0").block("third").fit("2.5");
  Folder folder;

  const auto result = folder.run_on(report);

  // Within 5 % of 2: both fits of 2 (the limit is 2.1).
  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss2, kWss2) +
                            fit_line(2, false, kWss2, kWss2) + fit_line(3, false, "   2.50000    ", kWss2) +
                            run_end(kPercent5, 2));
  EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(1, first_block_end)));
}

TEST(WsspickScan, BestInTheLastBlockIsCopiedAtTheEnd) {
  Report report;
  report.block("first").fit("5.0");
  const std::size_t last_block = report.size() + 1;
  report.block("second").fit("1.0").line(" End of Fitrun output");
  Folder folder;

  const auto result = folder.run_on(report);

  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss5, kWss5) +
                            fit_line(2, true, kWss1, kWss1) + run_end(kPercent5, 1));
  EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(last_block, report.size())));
  EXPECT_FALSE(folder.exists("temp.OUT"));
}

// A parameter section met while an excerpt is still being copied ends that
// excerpt and starts its own, whether the first was in its four fixed lines
// or in its run of ")" lines.
TEST(WsspickScan, ParameterSectionDuringAnExcerptStartsANewOne) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string excerpt;
  };
  const std::string section = " Model and Parameter Definition";
  const std::string wss1 = " Final WSS =            1.0";
  const std::string wss2 = " Final WSS =            2.0";
  // clang-format off
  const Case cases[] = {
      {"in the fixed lines",
       {" FINAL OUTPUT FROM Fitrun", wss1, "", "", wss2, "", "", "", "", section, " line a", " line b", section,
        " line c", " line d", " line e", " line f", " p (1)", " end"},
       excerpt_header(section, 1, kWss1) + excerpt_lines({" line a", " line b"}) + excerpt_header(section, 2, kWss2) +
           excerpt_lines({" line c", " line d", " line e", " line f", " p (1)", " end"})},
      {"in the bracket lines",
       {" FINAL OUTPUT FROM Fitrun", wss1, "", "", "", "", "", "", wss2, section, " line a", " line b", " line c",
        " line d", " p (1)", " q (2)", section, " line e", " line f", " line g", " line h", " end"},
       excerpt_header(section, 1, kWss1) +
           excerpt_lines({" line a", " line b", " line c", " line d", " p (1)", " q (2)"}) +
           excerpt_header(section, 2, kWss2) + excerpt_lines({" line e", " line f", " line g", " line h", " end"})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report report;
    report.lines = c.lines;
    Folder folder;

    const auto result = folder.run_on(report);

    EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss1, kWss1) +
                              fit_line(2, true, kWss2, kWss1) + run_end(kPercent5, 1));
    EXPECT_EQ(folder.read("wsspickP.OUT"), c.excerpt);
  }
}

// From the fifth line after the parameter section on, a line holding ")"
// anywhere in its 80 columns keeps the excerpt going, even where the ")"
// lies beyond the 38 columns written; the first line without one is the
// last copied. The report may also end inside an excerpt.
TEST(WsspickScan, ExcerptRunsWhileLinesHoldABracket) {
  struct Case {
    const char* name;
    std::vector<std::string> after_fixed;  // the report lines after the four fixed lines
    std::size_t copied;                    // how many of them the excerpt holds
  };
  const std::string bracket_at_50 = pad("  note", 49) + ")";
  const Case cases[] = {
      {"bracket only after column 38", {bracket_at_50, "  k1 (per s)   0.25", "  end", "  after"}, 3},
      {"no bracket at all", {"  note", "  k1 (per s)   0.25", "  after"}, 1},
      {"bracket in column 1", {")", "  end", "  after"}, 2},
      {"report ends inside the excerpt", {"  k1 (per s)   0.25", "  k2 (per s)   0.50"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report report;
    report.block().wss_line("1.0");
    for (int i = 1; i < 8; ++i) report.line("  statistics");
    report.line(" Model and Parameter Definition");
    for (int i = 1; i <= 4; ++i) report.line("  model line " + std::to_string(i));
    for (const auto& line : c.after_fixed) report.line(line);
    Folder folder;

    const auto result = folder.run_on(report);

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(folder.read("wsspickP.OUT"), excerpt_header(" Model and Parameter Definition", 1, kWss1) +
                                               excerpt_lines(report.range(11, 14 + c.copied)));
  }
}

// Only the first 80 characters of a line count: a key beyond them is not
// seen, and every line of BEST.OUT is 80 characters long. Carriage returns
// before the line feeds end lines and reach no file.
TEST(WsspickScan, LongLinesAndCarriageReturns) {
  Report report;
  report.block().fit("1.0");
  report.line(std::string(56, '-') + " FINAL OUTPUT FROM Fitrun");  // the key ends in column 81
  report.line(" Final WSS =            2.0" + std::string(60, '.'));
  for (int i = 1; i < 8; ++i) report.line("  statistics " + std::string(90, 's'));
  const std::string long_section = " Model and Parameter Definition " + std::string(70, 'x');
  report.line(long_section).line("  end");
  Folder folder;
  folder.write("fit.OUT", report.text("\r\n"));

  const auto result = folder.run({"fit", "5"}, "\n");

  EXPECT_EQ(result.exit_code, 0);
  // The second fit is in the block of the first, so it is marked.
  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss1, kWss1) +
                            fit_line(2, true, kWss2, kWss1) + run_end(kPercent5, 1));
  EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.lines));
  EXPECT_EQ(folder.read("wsspickP.OUT"),
            fit_excerpt(1, kWss1) + pad(long_section, 80) + " (002) WSS =" + kWss2 + "\n" + pad("  end", 38) + "\n");
}

// A key counts wherever it stands in the first 80 columns, up to a last
// character in column 80.
TEST(WsspickScan, KeysEndingInColumn80AreSeen) {
  for (const std::size_t column : {57U, 58U}) {
    SCOPED_TRACE(column);
    const bool seen = column == 57;
    Report report;
    report.block("first").fit("1.0");
    const std::size_t first_block_end = report.size();
    report.line(std::string(column - 1, ' ') + "FINAL OUTPUT FROM Fitrun").fit("2.0");
    Folder folder;

    const auto result = folder.run_on(report);

    EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss1, kWss1) +
                              fit_line(2, !seen, kWss2, kWss1) + run_end(kPercent5, 1));
    EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.range(1, seen ? first_block_end : report.size())));
  }
  for (const std::size_t column : {51U, 52U}) {
    SCOPED_TRACE(column);
    const bool seen = column == 51;
    const std::string section = std::string(column - 1, ' ') + "Model and Parameter Definition";
    Report report;
    report.block().wss_line("1.0");
    for (int i = 1; i < 8; ++i) report.line("  statistics");
    report.line(section).line("  end");
    Folder folder;

    const auto result = folder.run_on(report);

    EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + (seen ? fit_line(1, true, kWss1, kWss1) : "") +
                              run_end(kPercent5, seen ? 1 : 0));
    EXPECT_EQ(folder.read("wsspickP.OUT"),
              seen ? excerpt_header(section, 1, kWss1) + excerpt_lines({"  end"}) : std::string());
  }
}

TEST(WsspickScan, ReportWithoutBlockKeyIsOneBlock) {
  Report report;
  report.line(" Fitrun 4.2").fit("1.0").fit("2.0").line(" End of Fitrun output");
  Folder folder;

  const auto result = folder.run_on(report);

  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, kWss1, kWss1) +
                            fit_line(2, true, kWss2, kWss1) + run_end(kPercent5, 1));
  EXPECT_EQ(folder.read("BEST.OUT"), block_file(report.lines));
  EXPECT_FALSE(folder.exists("temp.OUT"));
}

// A report without a fit copies nothing: BEST.OUT and wsspickP.OUT keep what
// an earlier run left (an absent excerpt file is created empty), and the
// editor is started all the same.
TEST(WsspickScan, ReportWithoutAFitLeavesTheResultFiles) {
  Report report;
  report.line(" Fitrun 4.2").block().line(" Final WSS =            1.0").line(" no parameter section");
  for (const bool earlier_run : {true, false}) {
    SCOPED_TRACE(earlier_run);
    Folder folder;
    if (earlier_run) {
      folder.write("BEST.OUT", "old best\n");
      folder.write("wsspickP.OUT", "old excerpt\nsecond line\n");
    }

    const auto result = folder.run_on(report);

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + run_end(kPercent5, 0));
    EXPECT_EQ(folder.exists("BEST.OUT"), earlier_run);
    if (earlier_run) {
      EXPECT_EQ(folder.read("BEST.OUT"), "old best\n");
    }
    EXPECT_EQ(folder.read("wsspickP.OUT"), earlier_run ? "old excerpt\nsecond line\n" : "");
    EXPECT_FALSE(folder.exists("temp.OUT"));
  }
}

// A WSS field that is not a number is a fatal input error; it is reported
// on standard error, not in the excerpt file that took over unit 0.
TEST(WsspickScan, UnreadableWssIsFatal) {
  Report report;
  report.block().fit("1.0x");
  Folder folder;

  const auto result = folder.run_on(report);

  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find("Bad value during floating point read"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader);
  EXPECT_EQ(folder.read("wsspickP.OUT"), "");
}

}  // namespace
