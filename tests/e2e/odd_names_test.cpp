// Hostile names, typed at the prompts or given as arguments: NUL bytes (only
// typed; an argument cannot hold one), bytes that are not UTF-8, line feeds
// and shell metacharacters. Nothing runs that was not meant to: the folder
// holds afterwards exactly the files the run should make. File names and
// commands end at a NUL, while the lines that show a name (the prefix line,
// the "Input file" lines, the prompts and messages) print the bytes as
// received.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scratch_scene.hpp"

namespace {

using namespace testsupport;
using namespace std::string_literals;

std::set<std::string> names(const Scene& scene) {
  std::set<std::string> all;
  for (const auto& [name, content] : scene.snapshot()) all.insert(name);
  return all;
}

testsupport::RunResult run(const Scene& scene, const char* program, std::vector<std::string> args, std::string input) {
  return testsupport::run_process(program, scene.options<testsupport::RunOptions>(std::move(args), std::move(input)));
}

struct ColmergeCase {
  const char* name;
  std::string stem;
  bool typed;  // at the prompts, else as arguments
};

// Stems of at most 24 bytes: the table and copy names keep their ".txt" and
// ".csv".
TEST(OddNames, ColmergeStemsWithoutNul) {
  const ColmergeCase cases[] = {
      {"typed, not UTF-8, metacharacters", "\xc3($(touch p)|touch q;", true},
      {"argument, line feed, not UTF-8, metacharacters", "x\n$(touch p)\xff`touch q`&r", false},
      {"argument, quotes and redirections", "'\"<in >p 2>&1 \\", false},
  };
  for (const ColmergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.put_worked_series(c.stem);
    const std::string first = c.stem + "0001.DAT";
    const std::string table = "All_" + c.stem + ".txt";

    const auto r = c.typed ? run(scene, PROGRAM_colmerge, {}, first + "\n2\n1\n")
                           : run(scene, PROGRAM_colmerge, {first, "2"}, "1\n");

    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    const std::string asked = c.typed ? kColmergeNamePrompt : "";
    const std::string count = c.typed ? "\n" + kCountPrompt : "";
    const std::string head = kColmergeBanner + asked + "\nThe prefix is " + field32(c.stem) + "\n\n" + count +
                             input_line(1, first) + "\n" + input_line(2, c.stem + "0002.DAT") + "\n" +
                             "\nOutput file is " + field32(table) + "\n";
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_TRUE(r.out.ends_with("\n" + editor_prompt(table))) << r.out;
    EXPECT_EQ(names(scene),
              (std::set<std::string>{first, c.stem + "0002.DAT", table, "All_" + c.stem + ".csv", "bbedit.args"}));
    EXPECT_EQ(scene.read("All_" + c.stem + ".csv"), scene.read(table));
    EXPECT_NE(scene.read(table).find("Average"), std::string::npos);
    EXPECT_EQ(scene.read("bbedit.args"), table + "\n");
  }
}

// Every name made from the stem ends at its NUL: both series files are "ab",
// and the table and its copy are both "All_ab", so the copy is cp's own
// complaint. The console and the row labels show the bytes typed.
TEST(OddNames, ColmergeTypedNameWithNul) {
  Scene scene;
  scene.put_worked_series();
  scene.put("ab", scene.read("run0001.DAT"));
  fs::remove(scene.work() / "run0001.DAT");
  fs::remove(scene.work() / "run0002.DAT");
  const std::string stem = "ab\0;touch pwned;"s;

  const auto r = run(scene, PROGRAM_colmerge, {}, stem + "0001.DAT\n2\n1\n");

  EXPECT_EQ(r.exit_code, 0);
  const std::string head = kColmergeBanner + kColmergeNamePrompt + "\nThe prefix is " + field32(stem) + "\n\n\n" +
                           kCountPrompt + input_line(1, stem + "0001.DAT") + "\n" + input_line(2, stem + "0002.DAT") +
                           "\n" + "\nOutput file is " + field32("All_" + stem + ".txt") + "\n";
  EXPECT_EQ(r.out.substr(0, head.size()), head);
  EXPECT_TRUE(r.out.ends_with("\n" + editor_prompt("All_" + stem + ".txt"))) << r.out;
  EXPECT_EQ(names(scene), (std::set<std::string>{"ab", "All_ab", "bbedit.args"}));
  EXPECT_EQ(scene.read("bbedit.args"), "All_ab\n");
  // The labels are the first 10 bytes of stem and counter.
  const std::string rows = scene.read("All_ab");
  const std::string label = "ab\0;touch \t"s;
  const std::size_t second = rows.find('\n') + 1;
  const std::size_t third = rows.find('\n', second) + 1;
  EXPECT_EQ(rows.substr(second, label.size()), label);
  EXPECT_EQ(rows.substr(third, label.size()), label);
  EXPECT_EQ(rows.substr(second + label.size(), third - second - label.size()),
            rows.substr(third + label.size(), rows.find('\n', third) + 1 - third - label.size()));
}

// wsspick puts no name into a command; a name is only opened and shown.
TEST(OddNames, WsspickNames) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string report;         // the file that is read
    std::string console_start;  // what comes before the column header
  };
  const std::string missing = "nofile\0$(touch p)"s;
  const std::string hostile = "$(touch p)\xff;touch q|`r`";
  // clang-format off
  const Case cases[] = {
      {"typed with NUL",
       {},
       missing + "\nfit\0;touch q.OUT\n5\n\n"s,
       "fit",
       kWsspickNamePrompt + "\nThis .OUT file (" + missing + ".OUT) does not exist in this directory\n\n" +
           kWsspickNamePrompt + "\n" + kPercentPrompt},
      {"typed, not UTF-8, metacharacters", {}, hostile + "\n5\n\n", hostile + ".OUT",
       kWsspickNamePrompt + "\n" + kPercentPrompt},
      {"argument, not UTF-8, metacharacters", {hostile, "5"}, "\n", hostile + ".OUT", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.put_report(c.report);

    const auto r = run(scene, PROGRAM_wsspick, c.args, c.input);

    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    std::string expected = "\n" + kWsspickBannerLine + "\n\n" + c.console_start;
    for (const std::string& line : kReportFitLines) expected += line + "\n";
    expected += "\n" + kBandLineAt5 + "\n\n" + kClosingPrompt + "\n";
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(names(scene), (std::set<std::string>{c.report, "BEST.OUT", "wsspickP.OUT", "bbedit.args"}));
    EXPECT_EQ(scene.read("bbedit.args"), "BEST.OUT\n");
  }
}

}  // namespace
