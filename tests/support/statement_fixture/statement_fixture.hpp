// In-process tests of textio statements: the test harness turned on (ending
// the run unwinds as harness::RunEnded), a temporary folder for files, and
// standard input made a pipe holding a given text for console reads.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "process.hpp"

namespace testsupport {

// The message with which the statement ends the run through "fail the run"
// (status 2), or "(the run went on)" when it returns.
std::string fatal_message(const std::function<void()>& statement);

class StatementTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  // Makes standard input a pipe that holds text and then ends, and connects
  // console input (unit 5) to it afresh. Standard input comes back at the
  // end of the test.
  void feed_console(std::string_view text);

  // Writes text into a new file of the temporary folder and connects unit
  // to it with status OLD.
  void feed_file(std::int32_t unit, std::string_view text);

  TempDir dir;

 private:
  int saved_stdin_ = -1;
};

}  // namespace testsupport
