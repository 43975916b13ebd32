// Units seen from outside: a driver process on textio runs in a temporary
// folder, and the test looks at its files, output and status. The first
// write cuts a file, the console input is taken in pieces and the console
// output never cut, units keep their own positions, a unit reopened or on
// unit 0, the failures of an open, and a new file's mode and descriptor.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "linux_only.hpp"
#include "script_run.hpp"

namespace {

using testsupport::parse_fatal;
using testsupport::read_file;
using testsupport::write_file;

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "old line " + std::to_string(i) + "\n";
  return text;
}

using Units = testsupport::ScriptTest;

TEST_F(Units, FirstWriteCutsTheFile) {
  struct Case {
    const char* name;
    std::vector<std::string> ops;
    std::string expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"two lines replace 300",
       {"open", "11", "f.txt", "unknown", "write", "11", "(a)", "t:first", "write", "11", "(a)", "t:second", "close", "11"},
       "first\nsecond\n"},
      {"opened and closed unwritten (unknown)", {"open", "11", "f.txt", "unknown", "close", "11"}, numbered_lines(300)},
      {"opened and closed unwritten (old)", {"open", "11", "f.txt", "old", "close", "11"}, numbered_lines(300)},
      {"unwritten at the end of the run", {"open", "11", "f.txt", "unknown"}, numbered_lines(300)},
      // The cut comes with the first write, not at the close: a copy made
      // right after it holds exactly the 11 characters.
      {"a first write left open",
       {"open", "11", "f.txt", "unknown", "write", "11", "('X Values >',a,$)", "t:\t", "shell", "cp f.txt snap.txt",
        "write", "11", "(g14.4,a,$)", "r:1", "t:\t", "write", "11", "(1x)", "close", "11"},
       "X Values >\t     1.000    \t\n"},
      {"a last write left open", {"open", "11", "f.txt", "old", "write", "11", "(a,$)", "t:no end", "close", "11"},
       "no end"},
  };
  // clang-format on
  for (const auto& c : cases) {
    write_file(dir / "f.txt", numbered_lines(300));
    const auto r = run(c.ops);
    EXPECT_EQ(r.exit_code, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(read_file(dir / "f.txt"), c.expected) << c.name;
  }
  EXPECT_EQ(read_file(dir / "snap.txt"), "X Values >\t");
}

// Console input is taken 80 bytes at a time from a pipe and in 8192-byte
// blocks from a file: a command that reads standard input after one console
// read finds the rest of that piece gone.
TEST_F(Units, ConsoleInputTakenInPieces) {
  const std::string input = "1\n" + std::string(98, 'r') + "\n";  // 101 bytes
  write_file(dir / "in.txt", input);
  const std::vector<std::string> ops = {"read", "5", "(i5)", "i", "shell", "cat > rest.txt"};
  auto r = run(ops, input);  // one write of 101 bytes into the pipe
  EXPECT_EQ(r.out, "i 1\n");
  EXPECT_EQ(read_file(dir / "rest.txt"), input.substr(80));
  r = testsupport::run_script_in_shell(dir.path(), "", "< in.txt", ops);
  EXPECT_EQ(r.out, "i 1\n");
  EXPECT_EQ(read_file(dir / "rest.txt"), "");
}

TEST_F(Units, ConsoleOutputIsNeverCut) {
  // Standard output opened on an existing file without truncation.
  write_file(dir / "out.txt", "0123456789\n");
  const auto r = testsupport::run_script_in_shell(dir.path(), "", "1<>out.txt", {"write", "6", "(a)", "t:ab"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_file(dir / "out.txt"), "ab\n3456789\n");
}

TEST_F(Units, TwoUnitsOnOneFileKeepTheirOwnPositions) {
  const auto r =
      run({"open",  "10", "f.txt", "unknown", "open",  "11", "f.txt", "unknown", "write", "10", "(a)",   "t:aaaa",
           "write", "11", "(a)",   "t:bb",    "close", "10", "close", "11",      "open",  "12", "f.txt", "old",
           "open",  "13", "f.txt", "old",     "whole", "12", "whole", "12",      "whole", "13", "whole", "12"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_file(dir / "f.txt"), "bb\na\n");
  EXPECT_EQ(r.out, "w [bb]\nw [a]\nw [bb]\neof\n");
}

TEST_F(Units, ReopeningTheConnectedFileChangesNothing) {
  const auto r =
      run({"open",  "10", "f.txt", "unknown", "write", "10", "(a,$)", "t:one ",  "open",  "10", "./f.txt", "old",
           "write", "10", "(a)",   "t:two",   "open",  "10", "g.txt", "unknown", "write", "10", "(a)",     "t:three"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_file(dir / "f.txt"), "one two\n");
  EXPECT_EQ(read_file(dir / "g.txt"), "three\n");
}

TEST_F(Units, UnitZeroReconnectedToAFile) {
  // Fatal errors still reach standard error, whether unit 0 is on the file
  // or was closed.
  for (bool closed : {false, true}) {
    std::vector<std::string> ops = {"write",   "0",       "(a)",   "t:to stderr", "open", "0",
                                    "log.txt", "unknown", "write", "0",           "(a)",  "t:to the file"};
    if (closed) ops.insert(ops.end(), {"close", "0"});
    ops.insert(ops.end(), {"open", "10", "missing.dat", "old"});
    const auto r = run(ops);
    EXPECT_EQ(r.exit_code, 2) << closed;
    EXPECT_EQ(read_file(dir / "log.txt"), "to the file\n") << closed;
    const auto report = parse_fatal(r.err);
    EXPECT_EQ(report.before, "to stderr\n") << closed;
    EXPECT_EQ(report.message, "Cannot open file 'missing.dat': No such file or directory") << closed;
  }
}

TEST_F(Units, OpenFailures) {
  std::filesystem::create_directory(dir / "sub");
  struct Case {
    std::string name;
    std::string status;
    std::string message;
  };
  const Case cases[] = {
      {"missing.dat", "old", "Cannot open file 'missing.dat': No such file or directory"},
      {"missing.dat    ", "old", "Cannot open file 'missing.dat': No such file or directory"},
      {"sub", "unknown", "Cannot open file 'sub': Is a directory"},
      {"nowhere/new.txt", "unknown", "Cannot open file 'nowhere/new.txt': No such file or directory"},
  };
  for (const auto& c : cases) {
    // Lines written to a table before the failure reach its file.
    const auto r = run({"open", "11", "table.txt", "unknown", "write", "11", "(a)", "t:row 1", "write", "11", "(a)",
                        "t:row 2", "open", "10", c.name, c.status});
    EXPECT_EQ(r.exit_code, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    const auto report = parse_fatal(r.err);
    EXPECT_TRUE(report.found) << r.err;
    EXPECT_EQ(report.message, c.message);
    EXPECT_TRUE(report.locus.starts_with("At textio_script.cpp:")) << report.locus;
    EXPECT_TRUE(report.locus.ends_with(" (unit 10)")) << report.locus;
    EXPECT_TRUE(report.listing) << r.err;
    EXPECT_EQ(report.before, "") << c.name;
    EXPECT_EQ(read_file(dir / "table.txt"), "row 1\nrow 2\n") << c.name;
  }
}

TEST_F(Units, NewFileModeAndDescriptorNotInherited) {
  SKIP_UNLESS_LINUX("/proc");
  // Created with 0666 before the umask; a shell command does not inherit
  // the unit's descriptor.
  const auto r = testsupport::run_script_in_shell(
      dir.path(), "umask 027;", "", {"open", "10", "new.txt", "unknown", "shell", "ls -l /proc/$$/fd > fds.txt"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  struct stat st {};
  ASSERT_EQ(stat((dir / "new.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640U);
  const std::string fds = read_file(dir / "fds.txt");
  EXPECT_NE(fds, "");
  EXPECT_EQ(fds.find("new.txt"), std::string::npos) << fds;
}

}  // namespace
