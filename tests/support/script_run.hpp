// Running the textio_script driver (tests/drivers/textio_script.cpp) and
// taking apart what a fatal end writes on standard error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process.hpp"

namespace testsupport {

// Runs the driver in the folder cwd with the operations ops (see the driver
// for their forms), standard input holding input, standard output a pipe or
// the file stdout_file.
RunResult run_script(const std::filesystem::path& cwd, const std::vector<std::string>& ops,
                     const std::string& input = "", const std::filesystem::path& stdout_file = {});

// The same, started by /bin/sh as `<before> exec driver ops <redirect>`: for
// a umask or closed and redirected standard descriptors.
RunResult run_script_in_shell(const std::filesystem::path& cwd, const std::string& before, const std::string& redirect,
                              const std::vector<std::string>& ops);

// A test that runs the driver in a fresh temporary folder.
class ScriptTest : public ::testing::Test {
 protected:
  RunResult run(const std::vector<std::string>& ops, const std::string& input = "",
                const std::filesystem::path& stdout_file = {}) {
    return run_script(dir.path(), ops, input, stdout_file);
  }
  TempDir dir;
};

// The report of "fail the run": the locus line, the labelled message line,
// an empty line, "Error termination. Backtrace:" and a call listing.
struct FatalReport {
  bool found = false;  // a message line with the label was there
  std::string before;  // what standard error held before the locus line
  std::string locus;
  std::string message;   // without its label
  bool listing = false;  // the empty line and the backtrace heading follow
};
FatalReport parse_fatal(const std::string& err);

// How often text occurs in where.
int occurrences(const std::string& where, const std::string& text);

}  // namespace testsupport
