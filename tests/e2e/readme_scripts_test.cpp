// The user's guide's section "In scripts" (docs/guide.md): every command it
// shows, read from the guide as printed, run by sh in a fresh copy of
// examples/ with the programs and the bbedit stand-in on PATH, no terminal
// and no display. Each ends with the status the section gives, and writes
// the same files as the programs given the same replies directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "process.hpp"
#include "required_tool.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;

const fs::path kSource = TEST_SOURCE_DIR;

struct Case {
  std::string command;
  int status;
  // Files that hold the same bytes as the direct runs' files of that name.
  std::vector<std::string> same;
  std::vector<std::string> absent;
  std::optional<std::string> err;    // all of standard error, when given
  std::vector<std::string> err_has;  // pieces of standard error
  std::optional<std::string> out;    // all of standard output, when given
  // A file and a piece of it.
  std::vector<std::pair<std::string, std::string>> file_has;
};

const std::vector<std::string> kTables = {"All_peak.txt", "All_peak.csv"};
const std::vector<std::string> kWsspickFiles = {"BEST.OUT", "wsspickP.OUT"};
const std::string kNoEditorBest = "bbedit: no editor set; open BEST.OUT yourself\n";
const std::string kInputEnded = "Runtime error: End of file\n";

const std::vector<Case>& cases() {
  // clang-format off
  static const std::vector<Case> all = {
      {"printf '0\\n' | colmerge peak0001.DAT 4", 0, kTables, {}, "", {}, std::nullopt, {}},
      {"printf '\\n' | wsspick binding 5", 0, kWsspickFiles, {"temp.OUT"}, kNoEditorBest, {}, std::nullopt, {}},
      {"printf 'peak0001.DAT\\n4\\n0\\n' | colmerge", 0, kTables, {}, "", {}, std::nullopt, {}},
      {"mkdir day1 day2 && cp peak*.DAT day1 && cp peak*.DAT day2\n"
       "for dir in day1 day2; do\n"
       "  (cd \"$dir\" && printf '0\\n' | colmerge peak0001.DAT 4 > colmerge.log) || echo \"$dir: status $?\"\n"
       "done",
       0,
       {"day1/All_peak.txt", "day1/All_peak.csv", "day2/All_peak.txt", "day2/All_peak.csv"},
       {"All_peak.txt"},
       "",
       {},
       "",
       {{"day1/colmerge.log", "Output file is All_peak.txt"}, {"day2/colmerge.log", "Output file is All_peak.txt"}}},
      {"colmerge peak0001.DAT 4 < /dev/null", 2, kTables, {}, std::nullopt, {kInputEnded}, std::nullopt, {}},
      {"wsspick binding 5 < /dev/null", 2, kWsspickFiles, {"temp.OUT"}, std::nullopt, {kNoEditorBest, kInputEnded},
       std::nullopt, {}},
      {"printf '1\\n' | colmerge peak0001.DAT 4 > colmerge.log",
       0,
       kTables,
       {},
       "bbedit: no editor set; open All_peak.txt yourself\n",
       {},
       "",
       {{"colmerge.log", "Enter 1 to open All_peak.txt in BBEdit "}}},
  };
  // clang-format on
  return all;
}

// The commands of the guide's section "In scripts": each ```sh block,
// without the indentation of the list item it stands in.
std::vector<std::string> guide_commands() {
  std::istringstream guide(read_file(kSource / "docs" / "guide.md"));
  std::vector<std::string> commands;
  bool in_section = false;
  std::optional<std::string> block;
  std::size_t indent = 0;
  for (std::string line; std::getline(guide, line);) {
    if (line.rfind("## ", 0) == 0) in_section = line == "## In scripts";
    if (!in_section) continue;
    const std::size_t text = line.find_first_not_of(' ');
    const std::string trimmed = text == std::string::npos ? "" : line.substr(text);
    if (!block && trimmed == "```sh") {
      block = "";
      indent = text;
    } else if (block && trimmed == "```") {
      commands.push_back(*block);
      block.reset();
    } else if (block) {
      if (!block->empty()) *block += '\n';
      *block += line.substr(std::min(indent, line.size()));
    }
  }
  return commands;
}

fs::path examples_copy(const TempDir& scratch, const std::string& name) {
  fs::path folder = scratch / name;
  fs::copy(kSource / "examples", folder, fs::copy_options::recursive);
  return folder;
}

std::string program_folders() {
  return fs::path(PROGRAM_colmerge).parent_path().string() + ":" + fs::path(PROGRAM_wsspick).parent_path().string();
}

RunResult run_shell(const std::string& command, const fs::path& folder, const std::string& path) {
  RunOptions options;
  options.args = {"-c", command};
  options.cwd = folder;
  options.set_env = {{"PATH", path}};
  options.unset_env = {"DISPLAY", "WAYLAND_DISPLAY", "VISUAL", "EDITOR"};
  options.timeout_seconds = 30;
  return testsupport::run_process("/bin/sh", options);
}

// colmerge and wsspick given the same replies directly, not through a shell.
fs::path direct_runs(const TempDir& scratch) {
  fs::path folder = examples_copy(scratch, "direct");
  const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {{PROGRAM_colmerge, {"peak0001.DAT", "4"}},
                                                                              {PROGRAM_wsspick, {"binding", "5"}}};
  for (const auto& [program, args] : runs) {
    RunOptions options;
    options.args = args;
    options.cwd = folder;
    options.input = program == PROGRAM_colmerge ? "0\n" : "\n";
    options.prepend_path = (kSource / "tools").string();
    EXPECT_EQ(testsupport::run_process(program, options).exit_code, 0) << program;
  }
  return folder;
}

TEST(ReadmeScripts, TheSectionShowsTheCommandsThisTestRuns) {
  std::vector<std::string> expected;
  for (const Case& c : cases()) expected.push_back(c.command);
  EXPECT_EQ(guide_commands(), expected);
}

TEST(ReadmeScripts, EachCommandEndsWithItsStatusAndWritesItsFiles) {
  TempDir scratch;
  const fs::path direct = direct_runs(scratch);
  const std::string path = program_folders() + ":" + (kSource / "tools").string() + ":/usr/bin:/bin";
  int n = 0;
  for (const std::string& command : guide_commands()) {
    SCOPED_TRACE(command);
    const auto known =
        std::find_if(cases().begin(), cases().end(), [&](const Case& c) { return c.command == command; });
    ASSERT_NE(known, cases().end()) << "a command of the guide that this test does not know";
    const Case& c = *known;
    const fs::path folder = examples_copy(scratch, "run" + std::to_string(++n));

    const RunResult run = run_shell(command, folder, path);

    EXPECT_EQ(run.exit_code, c.status) << run.err;
    if (c.out) {
      EXPECT_EQ(run.out, *c.out);
    }
    if (c.err) {
      EXPECT_EQ(run.err, *c.err);
    }
    for (const std::string& piece : c.err_has) EXPECT_NE(run.err.find(piece), std::string::npos) << piece;
    for (const std::string& file : c.same) {
      ASSERT_TRUE(fs::exists(folder / file)) << file;
      EXPECT_EQ(read_file(folder / file), read_file(direct / fs::path(file).filename())) << file;
    }
    for (const std::string& file : c.absent) EXPECT_FALSE(fs::exists(folder / file)) << file;
    for (const auto& [file, piece] : c.file_has) {
      EXPECT_NE(read_file(folder / file).find(piece), std::string::npos) << file << ": " << piece;
    }
  }
}

// Without any bbedit command the shell says so on standard error, and the
// run goes on to its end as the section says. PATH holds the programs and
// only the commands wsspick starts besides the editor.
TEST(ReadmeScripts, WithoutAnyBbeditTheShellSaysSoAndTheRunGoesOn) {
  TempDir scratch;
  const fs::path direct = direct_runs(scratch);
  const fs::path folder = examples_copy(scratch, "run");
  const fs::path commands = scratch / "commands";
  fs::create_directory(commands);
  for (const char* tool : {"cp", "rm"}) {
    NEED_TOOL(found, tool);
    fs::create_symlink(found, commands / tool);
  }

  const RunResult run =
      run_shell("printf '\\n' | wsspick binding 5", folder, program_folders() + ":" + commands.string());

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.err.find("bbedit: not found\n"), std::string::npos) << run.err;
  for (const std::string& file : kWsspickFiles) EXPECT_EQ(read_file(folder / file), read_file(direct / file)) << file;
}

}  // namespace
