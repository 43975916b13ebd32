// The command-line arguments as a program on textio (the driver) gets them:
// by position, cut or blank-padded to the field they are read into, blank
// past the last one, argument 0 the program's name, and their count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_run.hpp"

namespace {

using Arguments = testsupport::ScriptTest;

TEST_F(Arguments, TakenByPositionCutOrPaddedToTheField) {
  const std::vector<std::string> args = {"abcdefghij", "--", "arg", "1",  "4", "arg", "1", "12", "arg",
                                         "99",         "4",  "arg", "-1", "4", "arg", "0", "3",  "count"};
  const auto r = run(args);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string program = DRIVER_textio_script;
  EXPECT_EQ(r.out, "[abcd]\n[abcdefghij  ]\n[    ]\n[    ]\n[" + program.substr(0, 3) + "]\n   " +
                       std::to_string(args.size()) + "\n");
}

}  // namespace
