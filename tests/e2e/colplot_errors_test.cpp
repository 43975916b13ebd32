// colplot's refusals: each with its message on standard error, status 2,
// nothing on standard output, the table untouched and no file left behind,
// those of the command line alone and those of inputs and options that do
// not go together; and the usage, help and version lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "colplot_inputs.hpp"
#include "colplot_support.hpp"
#include "process.hpp"
#include "program_texts.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::colplot;
using testsupport::excerpts;
using testsupport::files_in;
using testsupport::flat_table;
using testsupport::kFits;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

// The X row: the label 'X Values >', a tab, then three X values and the Xmax and Ymax labels, each
// after a tab. That makes 5 cells after the label, the count each row-length message below
// compares against.
const std::string kX = "X Values >\t     0.000    \t     1.000    \t     2.000    \t      Xmax\t      Ymax\n";
// Series 1 rises 1, 2, 3 over X 0, 1, 2, so its Xmax cell is 2.000 (the X of its peak) and its
// Ymax is 3.000. Its label 't0001' is padded to the 10 characters a series row needs before its
// tab.
const std::string kSeries1 =
    "t0001     \t     1.000    \t     2.000    \t     3.000    \t     2.000    \t     3.000    \n";
// Series 2 mirrors series 1: 3, 2, 1, so it peaks at X 0 with Ymax 3. The Average row can
// therefore hold 2 in every value column and (2 + 0) / 2 = 1 for Xmax.
const std::string kSeries2 =
    "t0002     \t     3.000    \t     2.000    \t     1.000    \t     0.000    \t     3.000    \n";
// The summary cells, each preceded by a tab and with a tab after the last cell, as the summary
// rows require; the Std Dev and CV % rows reuse them unchanged.
const std::string kCells = "\t     2.000    \t     2.000    \t     2.000    \t     1.000    \t     3.000    \t\n";
// Every summary label is padded to 10 characters, like the series labels: 7 + 3 here, 7 + 3 for
// Std Dev, 4 + 6 for CV %.
const std::string kAverage = "Average   " + kCells;
const std::string kStdDev = "Std Dev   " + kCells;
const std::string kCv = "CV %      " + kCells;
const std::string kGood = kX + kSeries1 + kSeries2 + kAverage + kStdDev + kCv;

// One malformed table and the refusal it must draw; what labels each failed expectation.
struct TableCase {
  const char* what;
  std::string table;
  std::string message;  // after "colplot: All_t.txt: "
};

// clang-format off
const TableCase kTables[] = {
    {"an empty file", "", "line 1: the file is empty; a table begins with its 'X Values >' row"},
    {"a table written by another program (read as an excerpt file without a fit)", "Time\tSignal\n0\t1\n",
     "neither a table written by colmerge (its first line begins with 'X Values >') nor wsspick's excerpt file (no "
     "line holds a fit's header, 'Model and Parameter Definition (NNN) WSS = <value>')"},
    {"an X row label without its tab", "X Values >     0.000    \n" + kSeries1 + kAverage + kStdDev + kCv,
     "line 1: not a table written by colmerge: it begins with the row 'X Values >', a tab and the X values"},
    {"an X row without the Xmax and Ymax labels",
     "X Values >\t     0.000    \t     1.000    \n" + kSeries1 + kAverage + kStdDev + kCv,
     "line 1: the 'X Values >' row does not end with the Xmax and Ymax labels"},
    {"a run that stopped in the first file: the X row unfinished",
     "X Values >\t     0.000    \t     1.000    \t",
     "line 1: the last line has no line end: the table is unfinished (the run that wrote it stopped early)"},
    {"a run that stopped before the summary rows", kX + kSeries1 + kSeries2,
     "line 3: the table ends here, before its Average, Std Dev and CV % rows (the run that wrote it stopped early)"},
    {"the Std Dev and CV % rows missing", kX + kSeries1 + kSeries2 + kAverage,
     "line 4: the table ends here, before its Std Dev and CV % rows (the run that wrote it stopped early)"},
    {"the CV % row missing", kX + kSeries1 + kSeries2 + kAverage + kStdDev,
     "line 5: the table ends here, before its CV % row (the run that wrote it stopped early)"},
    {"the CV % row without its line end", kGood.substr(0, kGood.size() - 1),
     "line 6: the last line has no line end: the table is unfinished (the run that wrote it stopped early)"},
    {"an Average row one cell short (the old rule of the last file's count)",
     kX + kSeries1 + kSeries2 + "Average   \t     2.000    \t     2.000    \t     1.000    \t     3.000    \t\n" +
         kStdDev + kCv,
     "line 4: the Average row has 4 cells after its label; the X row has 5"},
    {"a Std Dev row one cell long",
     kX + kSeries1 + kSeries2 + kAverage + "Std Dev   \t     2.000    " + kCells + kCv,
     "line 5: the Std Dev row has 6 cells after its label; the X row has 5"},
    {"a CV % row one cell short", kX + kSeries1 + kSeries2 + kAverage + kStdDev + "CV %      \t     1.000    \t\n",
     "line 6: the CV % row has 1 cell after its label; the X row has 5"},
    {"a cell that is not a number",
     kX + "t0001     \t     1.000    \t     abc      \t     3.000    \t     2.000    \t     3.000    \n" + kSeries2 +
         kAverage + kStdDev + kCv,
     "line 2: cell 3: '     abc      ' is not a number"},
    {"an empty cell between two tabs", kX + kSeries1 + kSeries2 + "Average   \t\t" + kCells.substr(1) + kStdDev + kCv,
     "line 4: cell 2: '' is not a number"},
    {"the Average row straight after the X row", kX + kAverage + kStdDev + kCv,
     "line 2: expected a series row after the X row"},
    {"a series row without its label", kX + "1.0\t2.0\n" + kAverage + kStdDev + kCv,
     "line 2: a series row begins with a 10-character label and a tab"},
    {"a series row without its Ymax", kX + "t0001     \t     1.000    \n" + kAverage + kStdDev + kCv,
     "line 2: a series row ends with its Xmax and Ymax cells; this one has 1 cell"},
    {"the summary rows out of order", kX + kSeries1 + kSeries2 + kAverage + kCv + kStdDev,
     "line 5: expected the Std Dev row: its label, a tab, and a tab after every cell"},
    {"text after the CV % row", kGood + "\n", "line 7: more text after the CV % row"},
};
// clang-format on

TEST(ColplotErrors, TablesItCannotReadAreRefusedNamingTheLine) {
  // A fresh TempDir per case, so the file check sees only what this run left.
  for (const auto& c : kTables) {
    TempDir dir;
    write_file(dir / "All_t.txt", c.table);
    const auto result = colplot(dir.path(), {"All_t.txt"});
    EXPECT_EQ(result.exit_code, 2) << c.what;
    EXPECT_EQ(result.err, "colplot: All_t.txt: " + c.message + "\n") << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    // Only the table remains: no chart and no partial or temporary file.
    EXPECT_EQ(files_in(dir.path()), std::set<std::string>{"All_t.txt"}) << c.what;
    // The refused table must be byte for byte what was written.
    EXPECT_EQ(read_file(dir / "All_t.txt"), c.table) << c.what;
  }
}

// The good table itself is accepted, so the cases above fail for their
// own fault; so is the same table with carriage returns before the line
// feeds.
TEST(ColplotErrors, TheBaseTableIsAccepted) {
  // The same table with each '\n' turned into "\r\n" and nothing else changed, so its six lines
  // grow by one byte each.
  std::string crlf;
  for (const char c : kGood) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& table : {kGood, crlf}) {
    TempDir dir;
    write_file(dir / "All_t.txt", table);
    const auto result = colplot(dir.path(), {"All_t.txt"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    // With no -o the chart goes beside the table, All_t.txt giving All_t.svg.
    EXPECT_EQ(files_in(dir.path()), (std::set<std::string>{"All_t.txt", "All_t.svg"}));
  }
}

// Arguments and expected standard error. The usage test reuses it with only the part between
// 'colplot: ' and the help line.
struct FileCase {
  const char* what;
  std::vector<std::string> args;
  std::string message;
};

TEST(ColplotErrors, FilesItCannotReadOrWrite) {
  // clang-format off
  const FileCase cases[] = {
      {"a missing table", {"All_none.txt"}, "colplot: All_none.txt: cannot open: No such file or directory\n"},
      {"a folder for a table", {"folder"}, "colplot: folder: not a regular file\n"},
      {"-o naming the table", {"All_t.txt", "-o", "All_t.txt"},
       "colplot: All_t.txt: is the table itself; the chart would replace it\n"},
      {"-o naming the table by another path", {"All_t.txt", "-o", "./folder/../All_t.txt"},
       "colplot: ./folder/../All_t.txt: is the table itself; the chart would replace it\n"},
      {"-o naming a hard link to the table", {"All_t.txt", "-o", "link.svg"},
       "colplot: link.svg: is the table itself; the chart would replace it\n"},
      {"-o in a missing folder", {"All_t.txt", "-o", "missing/chart.svg"},
       "colplot: missing/chart.svg: cannot create the chart: No such file or directory\n"},
      // The chart is written whole to a temporary file before the rename
      // fails: the temporary file must go.
      {"-o naming a folder", {"All_t.txt", "-o", "folder"},
       "colplot: folder: cannot write the chart: Is a directory\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Every case starts from the same folder: the good table, an empty subfolder, and link.svg as
    // a hard link to the table. The link names the table's own file under another name, so '-o
    // link.svg' must be refused as the table itself.
    TempDir dir;
    write_file(dir / "All_t.txt", kGood);
    fs::create_directory(dir / "folder");
    fs::create_hard_link(dir / "All_t.txt", dir / "link.svg");
    const auto result = colplot(dir.path(), c.args);
    EXPECT_EQ(result.exit_code, 2) << c.what;
    EXPECT_EQ(result.err, c.message) << c.what;
    // The exact set proves no temporary file survives. That includes the case where the chart is
    // written and only the rename onto the folder fails.
    EXPECT_EQ(files_in(dir.path()), (std::set<std::string>{"All_t.txt", "folder", "link.svg"})) << c.what;
    // Writing through link.svg would change the table's content, so this also guards the hard-link
    // case.
    EXPECT_EQ(read_file(dir / "All_t.txt"), kGood) << c.what;
  }
}

// Refusals decided by the command line alone. Each message is framed by 'colplot: ' and the line
// pointing to --help.
TEST(ColplotErrors, UsageErrorsPointToHelp) {
  // clang-format off
  const FileCase cases[] = {
      {"no table", {}, "no table given"},
      {"two tables without -o", {"a.txt", "b.txt"}, "a chart of several tables needs -o FILE to name it"},
      {"seven tables", {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt", "-o", "x.svg"},
       "at most 6 tables in one chart; 'g.txt' is one too many"},
      {"--scale 0", {"a.txt", "-o", "c.png", "--scale", "0"}, "--scale takes a whole number from 1 to 8; '0' is not one"},
      {"--scale 9", {"a.txt", "-o", "c.png", "--scale", "9"}, "--scale takes a whole number from 1 to 8; '9' is not one"},
      {"--scale 2.5", {"a.txt", "-o", "c.png", "--scale=2.5"}, "--scale takes a whole number from 1 to 8; '2.5' is not one"},
      {"--scale 2 with an SVG chart", {"a.txt", "-o", "c.svg", "--scale", "2"}, "--scale fits only a PNG chart (-o NAME.png)"},
      {"--scale 2 with the default chart", {"--scale", "2", "a.txt"}, "--scale fits only a PNG chart (-o NAME.png)"},
      {"--scale without its number", {"a.txt", "--scale"}, "--scale needs a whole number"},
      {"--within 0", {"wsspickP.OUT", "--within", "0"}, "--within takes a percentage above 0; '0' is not one"},
      {"--within -5", {"wsspickP.OUT", "--within=-5"}, "--within takes a percentage above 0; '-5' is not one"},
      {"--within in words", {"wsspickP.OUT", "--within", "ten"}, "--within takes a percentage above 0; 'ten' is not one"},
      {"--within twice", {"wsspickP.OUT", "--within", "5", "--within", "5"}, "--within given twice"},
      {"--title without its text", {"a.txt", "--title"}, "--title needs a text"},
      {"--no-runs with a value", {"a.txt", "--no-runs=yes"}, "'--no-runs' takes no value"},
      {"an unknown long option", {"a.txt", "--colour=red"}, "unknown option '--colour'"},
      {"an unknown option", {"-x", "a.txt"}, "unknown option '-x'"},
      {"-o without a name", {"a.txt", "-o"}, "-o needs a file name"},
      {"-o with an empty name", {"a.txt", "-o", ""}, "-o needs a file name"},
      {"-o twice", {"a.txt", "-o", "b.svg", "-o", "c.svg"}, "-o given twice"},
      {"an empty table name", {""}, "the table's name is empty"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The folder is empty, so the named tables do not exist. The expected usage messages show the
    // arguments are judged before any table is opened.
    TempDir dir;
    const auto result = colplot(dir.path(), c.args);
    EXPECT_EQ(result.exit_code, 2) << c.what;
    EXPECT_EQ(result.err, "colplot: " + c.message + "\nTry 'colplot --help' for more information.\n") << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    // A usage error writes nothing.
    EXPECT_TRUE(files_in(dir.path()).empty()) << c.what;
  }
}

TEST(ColplotErrors, HelpVersionAndNamesAfterTheDoubleDash) {
  TempDir dir;
  const auto version = colplot(dir.path(), {"--version"});
  EXPECT_EQ(version.exit_code, 0);
  // The version text is compared whole against the shared constant.
  EXPECT_EQ(version.out, testsupport::kColplotVersion);
  EXPECT_EQ(version.err, "");
  // --help wins over a table given beside it, even one that does not exist, and exits 0.
  const auto help = colplot(dir.path(), {"All_t.txt", "--help"});
  EXPECT_EQ(help.exit_code, 0);
  // 44 characters are the whole usage line with its line end.
  EXPECT_EQ(help.out.substr(0, 44), "Usage: colplot TABLE... [-o FILE] [options]\n");
  // The help text must document status 2 for usage errors.
  EXPECT_NE(help.out.find("2 for a usage error"), std::string::npos);
  EXPECT_EQ(help.err, "");
  // A table whose name begins with a dash: after '--' it is read as a name, not an option, and its
  // chart '-t.svg' goes beside it.
  write_file(dir / "-t.txt", kGood);
  const auto dashed = colplot(dir.path(), {"--", "-t.txt"});
  EXPECT_EQ(dashed.exit_code, 0) << dashed.err;
  EXPECT_TRUE(fs::exists(dir / "-t.svg"));
}

// --- Refusals that need the inputs read. ---

TEST(ColplotErrors, InputsAndOptionsThatDoNotGoTogetherAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string message;
  };
  // Only the refusals of option and extension combinations end with this line. A table mixed with
  // the excerpt file, and faults inside the inputs, are reported without it.
  const std::string help = "\nTry 'colplot --help' for more information.\n";
  // The chart's extension is checked case-insensitively: '.PDF' is accepted elsewhere, while
  // '.SVGZ' is refused. A dot in a folder name such as 'c.d' does not count as the extension.
  const Case cases[] = {
      {"an unknown extension",
       {"All_ctrl.txt", "-o", "chart.jpg"},
       "colplot: 'chart.jpg': a chart's name ends in .svg, .pdf or .png, or has no extension" + help},
      {"an extension in capitals that is none of the three",
       {"All_ctrl.txt", "-o", "c.d/chart.SVGZ"},
       "colplot: 'c.d/chart.SVGZ': a chart's name ends in .svg, .pdf or .png, or has no extension" + help},
      {"--within with a table",
       {"All_ctrl.txt", "--within", "5"},
       "colplot: --within fits only wsspick's excerpt file; 'All_ctrl.txt' is a table" + help},
      {"--no-runs with the excerpt file",
       {"wsspickP.OUT", "--no-runs"},
       "colplot: --no-runs fits only tables; 'wsspickP.OUT' is wsspick's excerpt file" + help},
      {"a table and the excerpt file",
       {"All_ctrl.txt", "wsspickP.OUT", "-o", "c.svg"},
       "colplot: wsspickP.OUT: wsspick's excerpt file is charted alone, not with 'All_ctrl.txt'\n"},
      {"an excerpt file without a header",
       {"empty.OUT"},
       "colplot: empty.OUT: neither a table written by colmerge (its first line begins with 'X Values >') nor "
       "wsspick's excerpt file (no line holds a fit's header, 'Model and Parameter Definition (NNN) WSS = <value>')\n"},
      {"a header with an unreadable WSS",
       {"bad.OUT"},
       "colplot: bad.OUT: line 4: the WSS field '  0.3x8770    ' is not a number\n"},
      {"a header with asterisks",
       {"stars.OUT"},
       "colplot: stars.OUT: line 1: the WSS field '**************' is not a number\n"},
  };
  // Every input file is rewritten for each case, so a case cannot depend on what an earlier one
  // did.
  for (const Case& c : cases) {
    TempDir dir;
    write_file(dir / "All_ctrl.txt", flat_table("ctrl", 2, 4));
    write_file(dir / "wsspickP.OUT", excerpts(kFits));
    // The header words with no fit number and no WSS, so no line counts as a fit's header and the
    // file is neither kind.
    write_file(dir / "empty.OUT", " Model and Parameter Definition\n ------\n");
    write_file(dir / "bad.OUT", excerpts({"  0.842150    ", "  0.3x8770    "}));
    // Asterisks in the WSS field are refused. Asterisks in the fit number, as in the off-scale
    // fits test, are accepted.
    write_file(dir / "stars.OUT", excerpts({"**************"}));
    // Taken after the inputs are written, so the comparison below catches any chart or temporary
    // file the refused run leaves.
    const std::set<std::string> before = files_in(dir.path());
    const RunResult result = colplot(dir.path(), c.args);
    EXPECT_EQ(result.exit_code, 2) << c.what;
    EXPECT_EQ(result.err, c.message) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(files_in(dir.path()), before) << c.what;
  }
}

}  // namespace
