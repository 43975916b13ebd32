// A shell command run from a program on textio (the driver), seen from
// outside: what it finds written before it, and that its trailing blanks
// are dropped and its own status (or a command that is not found) does not
// end the run. That every buffered record of every file is written out
// before the command starts is a rule of the output streams, tested with
// the others in textio_stream_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "script_run.hpp"

namespace {

using testsupport::read_file;

using Shell = testsupport::ScriptTest;

TEST_F(Shell, CommandSeesEverythingWrittenBefore) {
  // Standard output is a file: its buffer and unit 10's are written out
  // before the command starts.
  const auto out = dir / "stdout.txt";
  const auto r = run({"write",    "6",
                      "(a)",      "t:before",
                      "open",     "10",
                      "data.txt", "unknown",
                      "write",    "10",
                      "(a)",      "t:data line",
                      "shell",    "echo middle; cat data.txt" + std::string(44, ' '),
                      "shell",    "false",
                      "shell",    "no_such_command_here 2>/dev/null",
                      "write",    "6",
                      "(a)",      "t:after"},
                     "", out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_file(out), "before\nmiddle\ndata line\nafter\n");
}

}  // namespace
