// colmerge as a real process in a temporary folder: the exact console bytes,
// the table and its copy, the exit status and standard error. Stub `bbedit`
// and `ls` commands stand first on PATH: bbedit records its arguments in
// bbedit.args, ls prints the words it was given, so that the listing is the
// same on every machine. `cp` is the system's.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "colmerge_worked_table.hpp"
#include "process.hpp"
#include "program_texts.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::editor_prompt;
using testsupport::kColmergeBanner;
using testsupport::kColmergeNamePrompt;
using testsupport::kCopyNote;
using testsupport::kCountPrompt;
using testsupport::kWorkedTable;
using testsupport::RunResult;
using testsupport::TempDir;

const std::string kTooMany = "TOO Many data per file (Max = 250)\n";

std::string field32(const std::string& text) { return text + std::string(32 - text.size(), ' '); }

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string prefix_lines(const std::string& stem) { return "\nThe prefix is " + field32(stem) + "\n\n"; }

std::string input_line(int i, const std::string& name) {
  std::string number = std::to_string(i);
  return "Input file " + std::string(5 - number.size(), ' ') + number + " is " + field32(name) + "\n";
}

// From the end of the series loop to the editor prompt, which is left open.
std::string hand_off_lines(const std::string& table, const std::string& listing) {
  return "\nOutput file is " + field32(table) + "\n\n" + kCopyNote + "\n" + listing + "\n" + editor_prompt(table);
}

class Colmerge : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::write_script(tools_ / "bbedit",
                              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> bbedit.args\n");
    testsupport::write_script(tools_ / "ls", "#!/bin/sh\necho \"ls $*\"\n");
  }

  void put(const std::string& name, const std::string& content) { testsupport::write_file(work_ / name, content); }

  // The named series of tests/fixtures/colmerge, copied into the folder.
  void put_fixture(const std::string& series) {
    for (const auto& entry : fs::directory_iterator(fs::path(TEST_FIXTURES_DIR) / "colmerge" / series)) {
      fs::copy_file(entry.path(), work_.path() / entry.path().filename());
    }
  }

  std::string file(const std::string& name) const { return testsupport::read_file(work_ / name); }
  bool exists(const std::string& name) const { return fs::exists(work_ / name); }
  void remove(const std::string& name) const { fs::remove(work_ / name); }
  // Empties the folder between the cases of a table.
  void clear() const {
    for (const auto& entry : fs::directory_iterator(work_.path())) fs::remove(entry.path());
  }

  std::set<std::string> folder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_.path())) names.insert(entry.path().filename().string());
    return names;
  }

  RunResult run(const std::vector<std::string>& args, const std::string& input) const {
    testsupport::RunOptions options;
    options.args = args;
    options.input = input;
    options.cwd = work_.path();
    options.prepend_path = tools_.path().string();
    return testsupport::run_process(PROGRAM_colmerge, options);
  }

  // Writes the series run0001.DAT, run0002.DAT, ... with the given contents
  // and merges it, declining the editor.
  RunResult merge(const std::vector<std::string>& series) {
    for (std::size_t i = 0; i < series.size(); ++i) put("run000" + std::to_string(i + 1) + ".DAT", series[i]);
    return run({"run0001.DAT", std::to_string(series.size())}, "0\n");
  }

 private:
  TempDir work_;
  TempDir tools_;
};

// ---------------------------------------------------------------------------
// The table

struct LineEnds {
  const char* name;
  std::string (*convert)(const std::string&);
};

const LineEnds kLineEnds[] = {
    {"LF", [](const std::string& s) { return s; }},
    {"CR LF", [](const std::string& s) { return replaced(s, "\n", "\r\n"); }},
    {"lone CR", [](const std::string& s) { return replaced(s, "\n", "\r"); }},
    {"no final line end", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
};

TEST_F(Colmerge, WorkedExampleGivesTheSixTableLinesWhateverTheLineEnds) {
  const std::string fixtures = std::string(TEST_FIXTURES_DIR) + "/colmerge/worked/";
  for (const LineEnds& ends : kLineEnds) {
    SCOPED_TRACE(ends.name);
    clear();
    const RunResult r = merge({ends.convert(testsupport::read_file(fixtures + "run0001.DAT")),
                               ends.convert(testsupport::read_file(fixtures + "run0002.DAT"))});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(file("All_run.txt"), kWorkedTable);
    EXPECT_EQ(file("All_run.csv"), kWorkedTable);
  }
}

TEST_F(Colmerge, WithBothArgumentsTheConsoleHasNoPrompts) {
  put_fixture("worked");
  const RunResult r = run({"run0001.DAT", "2"}, "1\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kColmergeBanner + prefix_lines("run") + input_line(1, "run0001.DAT") + input_line(2, "run0002.DAT") +
                       hand_off_lines("All_run.txt", "ls -l All_run.csv All_run.txt\n"));
  EXPECT_EQ(file("bbedit.args"), "All_run.txt\n");
}

// A reply is typed on its prompt's line: nothing ends that line but the next
// write, so in the captured bytes the count prompt runs into the first
// "Input file" line.
TEST_F(Colmerge, WithEveryAnswerTypedEachPromptKeepsItsLineOpen) {
  put_fixture("worked");
  const RunResult r = run({}, "run0001.DAT\n2\n1\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kColmergeBanner + kColmergeNamePrompt + "\nThe prefix is " + field32("run") + "\n\n" + "\n" +
                       kCountPrompt + input_line(1, "run0001.DAT") + input_line(2, "run0002.DAT") +
                       hand_off_lines("All_run.txt", "ls -l All_run.csv All_run.txt\n"));
  EXPECT_EQ(file("All_run.txt"), kWorkedTable);
  EXPECT_EQ(file("bbedit.args"), "All_run.txt\n");
}

TEST_F(Colmerge, FileRowsFollowTheRowRules) {
  // Labels are the first 10 characters of stem + counter; a trailing empty
  // line is a point (0, 0); Y never above 0 leaves Xmax and Ymax at 0; the
  // first of two equal largest Y gives Xmax.
  put("sample_0001.DAT", "1 -1\n2 -3\n\n");
  put("sample_0002.DAT", "1 5\n2 5\n3 4\n");
  const RunResult r = run({"sample_0001.DAT", "2"}, "0\n");
  EXPECT_EQ(r.exit_code, 0);
  const std::string table = file("All_sample_.txt");
  EXPECT_EQ(table.substr(0, table.find("Average")),
            "X Values >\t     1.000    \t     2.000    \t     0.000    \t      Xmax\t      Ymax\n"
            "sample_000\t    -1.000    \t    -3.000    \t     0.000    \t     0.000    \t     0.000    \n"
            "sample_000\t     5.000    \t     5.000    \t     4.000    \t     1.000    \t     5.000    \n");
}

TEST_F(Colmerge, EmptyFilesGiveRowsOfXmaxAndYmaxOnly) {
  const RunResult r = merge({"", ""});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(file("All_run.txt"),
            "X Values >\t      Xmax\t      Ymax\n"
            "run0001   \t     0.000    \t     0.000    \n"
            "run0002   \t     0.000    \t     0.000    \n"
            "Average   \t     0.000    \t     0.000    \t\n"
            "Std Dev   \t     0.000    \t     0.000    \t\n"
            "CV %      \t     0.000    \t     0.000    \t\n");
}

struct ValueLimitCase {
  int file;  // the series file that holds `count` lines; the other holds 250
  int count;
};

TEST_F(Colmerge, TwoHundredFiftyValuesAreTakenAndOneMoreStopsTheRun) {
  const ValueLimitCase cases[] = {{1, 250}, {2, 250}, {1, 251}, {2, 251}};
  const std::string x_cell = "     1.000    \t";
  const std::string y_cell = "     2.000    \t";
  const std::string x_row = "X Values >\t" + repeated(x_cell, 250) + "      Xmax\t      Ymax\n";
  const std::string row1 = "run0001   \t" + repeated(y_cell, 250) + "     1.000    \t     2.000    \n";
  const std::string row2 = "run0002   \t" + repeated(y_cell, 250) + "     1.000    \t     2.000    \n";
  for (const ValueLimitCase& c : cases) {
    SCOPED_TRACE("file " + std::to_string(c.file) + ", " + std::to_string(c.count) + " lines");
    clear();
    const RunResult r =
        merge({repeated("1 2\n", c.file == 1 ? c.count : 250), repeated("1 2\n", c.file == 2 ? c.count : 250)});
    const std::string table = file("All_run.txt");
    if (c.count == 250) {
      EXPECT_EQ(r.exit_code, 0);
      EXPECT_EQ(table.substr(0, x_row.size() + row1.size() + row2.size()), x_row + row1 + row2);
      EXPECT_EQ(count_of(table, "\n"), 6U);
      continue;
    }
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(ends_with(r.out, input_line(c.file, "run000" + std::to_string(c.file) + ".DAT") + kTooMany)) << r.out;
    // The first file leaves its X row unfinished; a later one the rows before it.
    EXPECT_EQ(table, c.file == 1 ? "X Values >\t" + repeated(x_cell, 250) : x_row + row1);
    EXPECT_FALSE(exists("All_run.csv"));
  }
}

TEST_F(Colmerge, MissingFirstFileStopsBeforeAnythingIsWrittenToTheTable) {
  const RunResult r = run({"run0001.DAT", "2"}, "");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kColmergeBanner + prefix_lines("run") + input_line(1, "run0001.DAT") +
                       "The first .DAT file (run0001.DAT) does not exist in this directory\n\n");
  EXPECT_EQ(folder(), (std::set<std::string>{"All_run.txt"}));
  EXPECT_EQ(file("All_run.txt"), "");

  // A table left by an earlier run keeps its content.
  put("All_run.txt", "an earlier table\n");
  EXPECT_EQ(run({"run0001.DAT", "2"}, "").exit_code, 1);
  EXPECT_EQ(file("All_run.txt"), "an earlier table\n");
}

TEST_F(Colmerge, MissingLaterFileFailsTheRunAndTheTableKeepsItsRows) {
  put_fixture("worked");
  const RunResult r = run({"run0001.DAT", "3"}, "0\n");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("Cannot open file 'run0003.DAT': No such file or directory"), std::string::npos) << r.err;
  EXPECT_TRUE(ends_with(r.out, input_line(3, "run0003.DAT"))) << r.out;
  EXPECT_EQ(file("All_run.txt"), kWorkedTable.substr(0, kWorkedTable.find("Average")));
  EXPECT_FALSE(exists("All_run.csv"));
}

TEST_F(Colmerge, HeaderLineIsAFatalInputError) {
  const RunResult r = merge({"Time\tSignal\n0\t1\n", "0\t1\n"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("Bad value during floating point read"), std::string::npos) << r.err;
  EXPECT_EQ(file("All_run.txt"), "X Values >\t");
}

// ---------------------------------------------------------------------------
// Names

struct StemCase {
  std::string first;  // argument 1
  std::string stem;
  std::string first_file;
  std::string table;
};

TEST_F(Colmerge, StemIsCutFromTheFirstNameByPosition) {
  const std::string s25 = "abcdefghijklmnopqrstuvwxy";
  const std::string s32 = "abcdefghijklmnopqrstuvwxyzABCDEF";
  // clang-format off
  const StemCase cases[] = {
      {"run0001.DAT", "run", "run0001.DAT", "All_run.txt"},
      {"run0001", "run", "run0001.DAT", "All_run.txt"},          // through "0001"
      {"run", "run", "run0001.DAT", "All_run.txt"},              // the whole name
      {"run0007.DAT", "run", "run0001.DAT", "All_run.txt"},      // the series starts at 0001
      {"sample_A0001.txt", "sample_A", "sample_A0001.DAT", "All_sample_A.txt"},
      {"a.b", "a.b", "a.b0001.DAT", "All_a.b.txt"},              // dot too early, no "0001"
      {"0001.DAT", "0001.DAT", "0001.DAT0001.DAT", "All_0001.DAT.txt"},
      {"ab.cdefg0001.DAT", "ab.cdefg", "ab.cdefg0001.DAT", "All_ab.cdefg.txt"},
      {"abcdefgh.x0001.DAT", "abcd", "abcd0001.DAT", "All_abcd.txt"},  // the first dot decides
      {s25 + "0001.DAT", s25, s25 + "0001.DA", "All_" + s25 + ".tx"},   // names cut at 32
      {s32, s32, s32, "All_" + s32.substr(0, 28)},
      {s32 + "0001.DAT", s32, s32, "All_" + s32.substr(0, 28)},         // argument cut at 32
  };
  // clang-format on
  for (const StemCase& c : cases) {
    SCOPED_TRACE(c.first);
    clear();
    const RunResult r = run({c.first, "2"}, "");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, kColmergeBanner + prefix_lines(c.stem) + input_line(1, c.first_file) + "The first .DAT file (" +
                         c.first_file + ") does not exist in this directory\n\n");
    EXPECT_TRUE(exists(c.table));
  }
}

TEST_F(Colmerge, EmptyNameGivesAnEmptyStem) {
  const RunResult r = run({}, "\n2\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, kColmergeBanner + kColmergeNamePrompt + "\nThe prefix is " + field32("") + "\n\n" + "\n" +
                       kCountPrompt + input_line(1, "0001.DAT") +
                       "The first .DAT file (0001.DAT) does not exist in this directory\n\n");
  EXPECT_EQ(folder(), (std::set<std::string>{"All_.txt"}));
}

// The cp and bbedit commands get every name as one quoted word: the stem is
// opened, copied and handed to the editor as a plain name, and nothing in it
// runs.
TEST_F(Colmerge, StemWithShellCharactersIsNeverRun) {
  const std::string worked = std::string(TEST_FIXTURES_DIR) + "/colmerge/worked/";
  for (const std::string stem : {"a b;$(touch x)*", "it's `touch y` & z"}) {
    SCOPED_TRACE(stem);
    put(stem + "0001.DAT", testsupport::read_file(worked + "run0001.DAT"));
    put(stem + "0002.DAT", testsupport::read_file(worked + "run0002.DAT"));
    const RunResult r = run({stem + "0001.DAT", "2"}, "1\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    const std::string table = file("All_" + stem + ".txt");
    EXPECT_EQ(table.substr(table.find("\nAverage")), kWorkedTable.substr(kWorkedTable.find("\nAverage")));
    EXPECT_EQ(file("All_" + stem + ".csv"), table);
    EXPECT_EQ(file("bbedit.args"), "All_" + stem + ".txt\n");
    remove("bbedit.args");
  }
  EXPECT_EQ(folder(), (std::set<std::string>{"a b;$(touch x)*0001.DAT", "a b;$(touch x)*0002.DAT",
                                             "All_a b;$(touch x)*.txt", "All_a b;$(touch x)*.csv",
                                             "it's `touch y` & z0001.DAT", "it's `touch y` & z0002.DAT",
                                             "All_it's `touch y` & z.txt", "All_it's `touch y` & z.csv"}));
}

// "cp ", two full 32-character names and a blank are 68 characters: the copy
// still gets the whole second name.
TEST_F(Colmerge, LongStemStillCopiesUnderTheWholeName) {
  const std::string s24 = "abcdefghijklmnopqrstuvwx";
  const std::string worked = std::string(TEST_FIXTURES_DIR) + "/colmerge/worked/";
  put(s24 + "0001.DAT", testsupport::read_file(worked + "run0001.DAT"));
  put(s24 + "0002.DAT", testsupport::read_file(worked + "run0002.DAT"));
  const RunResult r = run({s24 + "0001.DAT", "2"}, "1\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  const std::string table = "All_" + s24 + ".txt";
  EXPECT_EQ(r.out, kColmergeBanner + prefix_lines(s24) + input_line(1, s24 + "0001.DAT") +
                       input_line(2, s24 + "0002.DAT") +
                       hand_off_lines(table, "ls -l All_" + s24 + ".csv " + table + "\n"));
  EXPECT_EQ(file("All_" + s24 + ".csv"), file(table));
  EXPECT_EQ(file("bbedit.args"), table + "\n");
}

// With a stem of 28 characters the table and its copy both are "All_" and
// the stem: the copy runs all the same, and cp's complaint shows.
TEST_F(Colmerge, StemSoLongThatBothNamesAreTheSameLetsCpComplain) {
  const std::string s28 = "abcdefghijklmnopqrstuvwxyzAB";
  const std::string worked = std::string(TEST_FIXTURES_DIR) + "/colmerge/worked/";
  put(s28 + "0001", testsupport::read_file(worked + "run0001.DAT"));
  put(s28 + "0002", testsupport::read_file(worked + "run0002.DAT"));
  const RunResult r = run({s28 + "0001.DAT", "2"}, "0\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.err.find("cp"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("All_" + s28), std::string::npos) << r.err;
  const std::string table = file("All_" + s28);
  EXPECT_EQ(table.substr(table.find("\nAverage")), kWorkedTable.substr(kWorkedTable.find("\nAverage")));
  EXPECT_TRUE(ends_with(r.out, hand_off_lines("All_" + s28, "ls -l All_" + s28 + "\n")));
}

// ---------------------------------------------------------------------------
// Replies

TEST_F(Colmerge, CountOutsideTwoTo9999IsAskedAgain) {
  put_fixture("worked");
  for (const std::string reply : {"1", "0", "-5", "10000", "123456", ""}) {
    SCOPED_TRACE("reply '" + reply + "'");
    const RunResult r = run({"run0001.DAT"}, reply + "\n2\n0\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find("Input file")),
              kColmergeBanner + prefix_lines("run") + "\n" + kCountPrompt + "\n" + kCountPrompt);
    EXPECT_EQ(file("All_run.txt"), kWorkedTable);
  }
}

TEST_F(Colmerge, CountInsideTwoTo9999IsTaken) {
  put_fixture("worked");
  const std::string once = kColmergeBanner + prefix_lines("run") + "\n" + kCountPrompt;
  {
    const RunResult r = run({"run0001.DAT"}, "2\n0\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find("Input file")), once);
  }
  {
    // 9999 files are asked for; the third does not exist.
    const RunResult r = run({"run0001.DAT"}, "9999\n0\n");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out.substr(0, r.out.find("Input file")), once);
    EXPECT_TRUE(ends_with(r.out, input_line(3, "run0003.DAT")));
  }
  {
    for (int i = 3; i <= 7; ++i) put("run000" + std::to_string(i) + ".DAT", "0 1\n1 1\n2 1\n");
    const RunResult r = run({"run0001.DAT"}, "  7\n0\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find("Input file")), once);
    EXPECT_EQ(count_of(file("All_run.txt"), "\n"), 11U);
  }
}

// A count from argument 2 outside 2..9999 is asked for at the console, as
// without a second argument; it no longer loops for ever on the argument.
TEST_F(Colmerge, CountArgumentOutOfRangeAsksAtTheConsole) {
  put_fixture("worked");
  for (const std::string argument : {"1", "0", "10000", "-3"}) {
    SCOPED_TRACE("argument '" + argument + "'");
    const RunResult asked = run({"run0001.DAT", argument}, "2\n0\n");
    EXPECT_EQ(asked.exit_code, 0);
    EXPECT_EQ(asked.out.substr(0, asked.out.find("Input file")),
              kColmergeBanner + prefix_lines("run") + "\n" + kCountPrompt);
    EXPECT_EQ(file("All_run.txt"), kWorkedTable);

    const RunResult ended = run({"run0001.DAT", argument}, "");
    EXPECT_FALSE(ended.timed_out);
    EXPECT_EQ(ended.exit_code, 2);
    EXPECT_NE(ended.err.find("End of file"), std::string::npos) << ended.err;
  }
}

TEST_F(Colmerge, EditorReplyOneOpensTheTable) {
  put_fixture("worked");
  struct Reply {
    std::string text;
    bool opens;
  };
  const Reply replies[] = {{"1", true}, {" 1", true}, {"00001", true}, {"2", false}, {"0", false}, {"", false}};
  for (const Reply& reply : replies) {
    SCOPED_TRACE("reply '" + reply.text + "'");
    remove("bbedit.args");
    const RunResult r = run({"run0001.DAT", "2"}, reply.text + "\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(ends_with(r.out, "\nEnter 1 to open All_run.txt in BBEdit "));
    EXPECT_EQ(exists("bbedit.args"), reply.opens);
    EXPECT_EQ(file("bbedit.args"), reply.opens ? "All_run.txt\n" : "");
  }
}

// ---------------------------------------------------------------------------
// Statistics

// Three files whose X and Y are 1 + 2^-23 (the single nearest 1.0000001) and
// its negative. Squares: 1 + 2^-22 each, summed exactly to 3 + 6 * 2^-23.
// Sums: 2 + 2 * 2^-23 exactly, then 3 + 3 * 2^-23 lies halfway between 3 + 2
// * 2^-23 and 3 + 4 * 2^-23 and goes to the even one, 3 + 4 * 2^-23. Then
// t = (9 + 24 * 2^-23) / 6 = 1.5 + 4 * 2^-23 and squares / 2 = 1.5 + 3 *
// 2^-23: the variance term is -2^-23, whose square root would be NaN. Taken
// as +0, Std Dev is 0 and CV is 0 / mean: -0 for the negative column. The
// mean (3 + 4 * 2^-23) / 3 rounds to 1 + 2^-23, shown 1.000.
TEST_F(Colmerge, EqualValuesGiveAStdDevOfZeroNotNaN) {
  const std::string points = "0 1.0000001\n1 -1.0000001\n";
  const RunResult r = merge({points, points, points});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  const std::string row = "\t     1.000    \t    -1.000    \t     0.000    \t     1.000    \n";
  EXPECT_EQ(file("All_run.txt"),
            "X Values >\t     0.000    \t     1.000    \t      Xmax\t      Ymax\n"
            "run0001   " +
                row + "run0002   " + row + "run0003   " + row +
                "Average   \t     1.000    \t    -1.000    \t     0.000    \t     1.000    \t\n"
                "Std Dev   \t     0.000    \t     0.000    \t     0.000    \t     0.000    \t\n"
                "CV %      \t     0.000    \t    -0.000    \t     0.000    \t     0.000    \t\n");
}

// Two files of Y = 1e19 (to the nearest single, about 1e19): each square is
// about 1e38 and their sum about 2e38, both finite, but the square of the sum
// (about 4e38) overflows. The term 2e38 - Infinity is -Infinity: the spread
// is unknown and stays NaN.
TEST_F(Colmerge, OverflowedSquareOfTheSumGivesNaN) {
  const RunResult r = merge({"0 1e19\n", "0 1e19\n"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  const std::string row = "\t    0.1000E+20\t     0.000    \t    0.1000E+20\n";
  EXPECT_EQ(file("All_run.txt"),
            "X Values >\t     0.000    \t      Xmax\t      Ymax\n"
            "run0001   " +
                row + "run0002   " + row +
                "Average   \t    0.1000E+20\t     0.000    \t    0.1000E+20\t\n"
                "Std Dev   \t           NaN\t     0.000    \t           NaN\t\n"
                "CV %      \t           NaN\t     0.000    \t           NaN\t\n");
}

// Files of 3, 2 and 4 values: the summary covers the first file's three
// columns, then Xmax and Ymax, each divided by k = 3; a column a file does not
// reach gets nothing from it. Column 1 holds 1, 1, 4 (sum 6, squares 18:
// mean 2, term 9 - 6 = 3, sd sqrt(3) = 1.7320508, CV 86.60254); column 2
// holds 2, 2, 2 (term 6 - 6 = 0); column 3 holds 6 and 0 (sum 6, squares 36:
// mean 2, term 18 - 6 = 12, sd sqrt(12) = 3.4641016, CV 173.20508); Xmax 2,
// 1, 3 (sum 6, squares 14: term 7 - 6 = 1, CV 50); Ymax 6, 2, 10 (sum 18,
// squares 140: mean 6, term 70 - 54 = 16, sd 4, CV 400 / 6 = 66.67).
TEST_F(Colmerge, SeriesOfUnequalLengthKeepXmaxAndYmaxInTheirOwnColumns) {
  put_fixture("unequal");
  const RunResult r = run({"run0001.DAT", "3"}, "0\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kColmergeBanner + prefix_lines("run") + input_line(1, "run0001.DAT") + input_line(2, "run0002.DAT") +
                       "Warning: run0002.DAT holds    2 values; the first file holds    3\n" +
                       input_line(3, "run0003.DAT") +
                       "Warning: run0003.DAT holds    4 values; the first file holds    3\n" +
                       hand_off_lines("All_run.txt", "ls -l All_run.csv All_run.txt\n"));
  EXPECT_EQ(
      file("All_run.txt"),
      "X Values >\t     0.000    \t     1.000    \t     2.000    \t      Xmax\t      Ymax\n"
      "run0001   \t     1.000    \t     2.000    \t     6.000    \t     2.000    \t     6.000    \n"
      "run0002   \t     1.000    \t     2.000    \t     1.000    \t     2.000    \n"
      "run0003   \t     4.000    \t     2.000    \t     0.000    \t     10.00    \t     3.000    \t     10.00    \n"
      "Average   \t     2.000    \t     2.000    \t     2.000    \t     2.000    \t     6.000    \t\n"
      "Std Dev   \t     1.732    \t     0.000    \t     3.464    \t     1.000    \t     4.000    \t\n"
      "CV %      \t     86.60    \t     0.000    \t     173.2    \t     50.00    \t     66.67    \t\n");
}

// Lines and fields are taken whole: a 15-character field keeps its exponent
// (123456.79, shown 0.1235E+06) and a field after column 80 is read.
TEST_F(Colmerge, WholeLinesAndWholeFieldsAreRead) {
  const RunResult r = merge({"1.234567890E+05 2\n3" + std::string(90, ' ') + "4\n", "0 2\n0 4\n"});
  EXPECT_EQ(r.exit_code, 0);
  const std::string table = file("All_run.txt");
  EXPECT_EQ(table.substr(0, table.find("run0002")),
            "X Values >\t    0.1235E+06\t     3.000    \t      Xmax\t      Ymax\n"
            "run0001   \t     2.000    \t     4.000    \t     3.000    \t     4.000    \n");
}

}  // namespace

// The X row is the first file's: a later file whose X differs from it at a
// position both reach gets one warning after its row, naming its first such
// line. Equal means ==, or both not a number, so 1, 1.0 and 1.000E+00 agree.
// A count warning comes before it.
TEST_F(Colmerge, XValuesThatDifferFromTheFirstFilesAreWarnedOfOnce) {
  struct Case {
    std::string second_file;
    std::string warnings;
  };
  const std::string first_file = "1 1\n2 2\nnan 3\n";
  // clang-format off
  const Case cases[] = {
      {"1.0 5\n2.000E+00 6\nNaN 7\n", ""},
      {"1 5\n2 6\n2.5 7\n", "Warning: run0002.DAT has X =     2.500     on line    3; the first file has           NaN\n"},
      {"1 5\n2.5 6\n3 7\n4 8\n",
       "Warning: run0002.DAT holds    4 values; the first file holds    3\n"
       "Warning: run0002.DAT has X =     2.500     on line    2; the first file has     2.000    \n"},
      {"1 5\n2 6\nnan 7\n9 8\n", "Warning: run0002.DAT holds    4 values; the first file holds    3\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    clear();
    const RunResult r = merge({first_file, c.second_file});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kColmergeBanner + prefix_lines("run") + input_line(1, "run0001.DAT") +
                         input_line(2, "run0002.DAT") + c.warnings +
                         hand_off_lines("All_run.txt", "ls -l All_run.csv All_run.txt\n"))
        << c.second_file;
  }
}
