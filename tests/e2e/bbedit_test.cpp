// The bbedit stand-in of tools/: on a terminal it runs $VISUAL, else $EDITOR,
// with every name as one argument that no shell parses; without a terminal
// it asks xdg-open when a display is set; otherwise it says where each file
// is and returns at once, status 0.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "linux_only.hpp"
#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;
using Env = std::vector<std::pair<std::string, std::string>>;

const std::string kStandIn = std::string(TEST_SOURCE_DIR) + "/tools/bbedit";

// Names a shell would split, end, expand or run.
const std::vector<std::string> kNames = {"a b.txt", "x;y", "$(touch pwned)", "*"};

const std::vector<std::string> kDisplayVariables = {"DISPLAY", "WAYLAND_DISPLAY"};

std::string no_editor_messages() {
  std::string text;
  for (const std::string& name : kNames) text += "bbedit: no editor set; open " + name + " yourself\n";
  return text;
}

// A script standing in for an editor: it writes to `record` whether its
// standard input is a terminal, then each argument as [argument] on a line.
void write_recording_editor(const fs::path& script, const fs::path& record) {
  testsupport::write_script(script,
                            "#!/bin/sh\n"
                            "if [ -t 0 ]; then echo terminal; else echo 'no terminal'; fi > '" +
                                record.string() +
                                "'\n"
                                "printf '[%s]\\n' \"$@\" >> '" +
                                record.string() + "'\n");
}

std::string recorded(const std::string& first_line, const std::vector<std::string>& args) {
  std::string text = first_line + "\n";
  for (const std::string& arg : args) text += "[" + arg + "]\n";
  return text;
}

struct TerminalRun {
  int exit_code = -1;
  bool timed_out = false;
  std::string screen;  // what the terminal showed, carriage returns removed
};

// Runs the program with a pseudo-terminal as its standard input, output and
// error, in cwd, with the environment changed as given.
TerminalRun run_on_terminal(const std::string& program, const std::vector<std::string>& args, const fs::path& cwd,
                            const Env& set_env, const std::vector<std::string>& unset_env) {
  int terminal = -1;
  const pid_t pid = testsupport::fork_on_terminal(&terminal);
  if (pid < 0) throw std::runtime_error("forkpty");
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(127);
    for (const auto& name : unset_env) unsetenv(name.c_str());
    for (const auto& [name, value] : set_env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  TerminalRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // every holder of the terminal has closed it
    for (ssize_t i = 0; i < got; ++i) {
      if (buffer[i] != '\r') run.screen += buffer[i];
    }
  }
  close(terminal);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

class BbeditTest : public ::testing::Test {
 protected:
  TempDir dir;
  const fs::path record = dir / "record";
  const fs::path visual = dir / "visual";
  const fs::path editor = dir / "editor";
  void SetUp() override {
    write_recording_editor(visual, record);
    write_recording_editor(editor, record);
  }
  // Nothing the names hold was run by a shell.
  void expect_no_name_parsed() const { EXPECT_FALSE(fs::exists(dir / "pwned")); }
};

// On a terminal the editor command is split into words (an editor with its
// options) and every name reaches it as one argument, on the terminal.
TEST_F(BbeditTest, OnATerminalRunsVisualElseEditorOnTheNames) {
  SKIP_UNLESS_LINUX("a pseudo-terminal");
  struct Case {
    const char* name;
    Env set_env;
    std::vector<std::string> unset_env;
    std::vector<std::string> editor_options;
  };
  const Case cases[] = {
      {"VISUAL before EDITOR", {{"VISUAL", visual.string() + " -f"}, {"EDITOR", "false"}}, {}, {"-f"}},
      {"EDITOR without VISUAL", {{"EDITOR", editor.string() + " -n --wait"}}, {"VISUAL"}, {"-n", "--wait"}},
      {"EDITOR when VISUAL is empty", {{"VISUAL", ""}, {"EDITOR", editor.string()}}, {}, {}},
      {"terminal before display", {{"VISUAL", visual.string()}, {"DISPLAY", ":0"}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(record);

    const TerminalRun run = run_on_terminal(kStandIn, kNames, dir.path(), c.set_env, c.unset_env);

    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 0) << run.screen;
    std::vector<std::string> args = c.editor_options;
    args.insert(args.end(), kNames.begin(), kNames.end());
    EXPECT_EQ(testsupport::read_file(record), recorded("terminal", args));
    expect_no_name_parsed();
  }
}

TEST_F(BbeditTest, OnATerminalWithoutEditorOrDisplaySaysWhereTheFilesAre) {
  SKIP_UNLESS_LINUX("a pseudo-terminal");
  const TerminalRun run =
      run_on_terminal(kStandIn, kNames, dir.path(), {}, {"VISUAL", "EDITOR", "DISPLAY", "WAYLAND_DISPLAY"});

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.screen, no_editor_messages());
  expect_no_name_parsed();
}

// Without a terminal no editor is started, set or not: it would wait for a
// person who is not there.
TEST_F(BbeditTest, WithoutTerminalOrDisplaySaysWhereTheFilesAreAndReturns) {
  RunOptions options;
  options.args = kNames;
  options.cwd = dir.path();
  options.set_env = {{"VISUAL", visual.string()}, {"EDITOR", editor.string()}};
  options.unset_env = kDisplayVariables;
  options.timeout_seconds = 10;

  const RunResult result = testsupport::run_process(kStandIn, options);

  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, no_editor_messages());
  EXPECT_FALSE(fs::exists(record)) << "an editor was started without a terminal";
  expect_no_name_parsed();
}

// With a display and no terminal each name goes to xdg-open, which is
// started in the background; without xdg-open it is the message again.
TEST_F(BbeditTest, WithADisplayAndNoTerminalAsksXdgOpen) {
  const fs::path tools = dir / "tools";
  fs::create_directory(tools);
  const fs::path opened = dir / "opened";
  testsupport::write_script(
      tools / "xdg-open",
      "#!/bin/sh\nline=$(printf '[%s]' \"$@\")\nprintf '%s\\n' \"$line\" >> '" + opened.string() + "'\n");
  std::set<std::string> expected;
  for (const std::string& name : kNames) expected.insert("[" + name + "]");

  for (const std::string& display : kDisplayVariables) {
    SCOPED_TRACE(display);
    fs::remove(opened);
    RunOptions options;
    options.args = kNames;
    options.cwd = dir.path();
    options.set_env = {{display, display == "DISPLAY" ? ":0" : "wayland-0"}, {"VISUAL", visual.string()}};
    options.unset_env = kDisplayVariables;
    options.prepend_path = tools.string();
    options.timeout_seconds = 10;

    const RunResult result = testsupport::run_process(kStandIn, options);

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out + result.err, "");
    std::set<std::string> calls;
    for (int waited = 0; waited < 100 && calls.size() < kNames.size(); ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      calls.clear();
      const std::string text = fs::exists(opened) ? testsupport::read_file(opened) : "";
      for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        calls.insert(text.substr(start, end - start));
      }
    }
    EXPECT_EQ(calls, expected) << "one call per name, the name its only argument";
    EXPECT_FALSE(fs::exists(record));
  }
  expect_no_name_parsed();

  // A PATH without xdg-open: the stand-in needs nothing but its shell.
  RunOptions options;
  options.args = kNames;
  options.cwd = dir.path();
  options.set_env = {{"DISPLAY", ":0"}, {"PATH", (dir / "nothing").string()}};
  const RunResult without = testsupport::run_process(kStandIn, options);
  EXPECT_EQ(without.exit_code, 0);
  EXPECT_EQ(without.err, no_editor_messages());
}

}  // namespace
