// The ways a run ends, seen from outside: statuses, what reaches standard
// error, and that files hold what was written before the end. The report of
// a fatal signal has a file of its own (fatal_signal_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "address_sanitizer.hpp"
#include "linux_only.hpp"
#include "script_run.hpp"

namespace {

using testsupport::occurrences;
using testsupport::parse_fatal;
using testsupport::read_file;

using RunEnd = testsupport::ScriptTest;

constexpr const char* kNote = "Note: The following floating-point exceptions are signalling:";

TEST_F(RunEnd, FloatingPointNoteOfTheOrderlyStop) {
  struct Case {
    std::vector<std::string> ops;
    int status;
    std::string err;
  };
  const std::string note = kNote;
  // clang-format off
  const Case cases[] = {
      {{"overflow", "stop", "0"}, 0, note + " IEEE_OVERFLOW_FLAG\n"},
      {{"stop", "0"}, 0, ""},
      {{"stop", "1"}, 1, ""},
      {{"underflow", "invalid", "overflow", "stop", "1"}, 1,
       note + " IEEE_INVALID_FLAG IEEE_OVERFLOW_FLAG IEEE_UNDERFLOW_FLAG\n"},
      {{"overflow"}, 0, ""},  // a normal end writes no note
      // Reading 1e40 gives infinity and raises overflow; the note tells.
      {{"read", "5", "(f14.0)", "r", "stop", "0"}, 0, note + " IEEE_OVERFLOW_FLAG\n"},
      // Unit 0 on a file does not take the note.
      {{"open", "0", "log.txt", "unknown", "overflow", "stop", "0"}, 0, note + " IEEE_OVERFLOW_FLAG\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto r = run(c.ops, "1e40\n");
    EXPECT_EQ(r.exit_code, c.status) << c.ops[0];
    EXPECT_EQ(r.err, c.err) << c.ops[0];
  }
}

TEST_F(RunEnd, OrderlyStopWritesPendingOutput) {
  const auto r = run({"open", "10", "t.txt", "unknown", "write", "10", "(a,$)", "t:open record", "stop", "1"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(read_file(dir / "t.txt"), "open record");
}

TEST_F(RunEnd, FatalErrors) {
  const std::string stdin_unit = " (unit 5, file 'stdin')";
  struct Case {
    std::vector<std::string> ops;
    std::string input;
    std::string message;
    std::string locus_end;
  };
  // clang-format off
  const Case cases[] = {
      {{"read", "5", "(i5)", "i"}, "", "End of file", stdin_unit},
      {{"read", "5", "(i5)", "i"}, "abc\n", "Bad value during integer read", stdin_unit},
      {{"read", "5", "(f14.0)", "r"}, "1e\n", "Bad value during floating point read", stdin_unit},
      {{"open", "10", "e.txt", "unknown", "readeof", "10", "(a)", "t4", "read", "10", "(a)", "t4"}, "",
       "Sequential READ or WRITE not allowed after EOF marker, possibly use REWIND or BACKSPACE",
       " (unit 10, file 'e.txt')"},
      // Values or destinations that do not fit a layout given at run time.
      {{"write", "6", "(i5)", "r:1"}, "", "Layout '(i5)' does not match its values", " (unit 6, file 'stdout')"},
      {{"read", "5", "(f14.0)", "i"}, "2.5\n", "Layout '(f14.0)' does not match its values", stdin_unit},
  };
  // clang-format on
  for (const auto& c : cases) {
    // A table written before holds every line.
    std::vector<std::string> ops = {"open", "11", "table.txt", "unknown", "write", "11", "(a)", "t:row"};
    ops.insert(ops.end(), c.ops.begin(), c.ops.end());
    const auto r = run(ops, c.input);
    EXPECT_EQ(r.exit_code, 2) << c.message;
    const auto report = parse_fatal(r.err);
    EXPECT_EQ(report.message, c.message);
    EXPECT_TRUE(report.locus.starts_with("At textio_script.cpp:")) << report.locus;
    EXPECT_TRUE(report.locus.ends_with(c.locus_end)) << report.locus;
    EXPECT_TRUE(report.listing) << r.err;
    EXPECT_EQ(read_file(dir / "table.txt"), "row\n") << c.message;
  }
}

TEST_F(RunEnd, ReadFailureIsNoEndOfFile) {
  const auto r = testsupport::run_script_in_shell(dir.path(), "", "< .", {"read", "5", "(a)", "t4"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(parse_fatal(r.err).message, "Cannot read from file 'stdin': Is a directory");
}

TEST_F(RunEnd, WriteFailureIsReportedOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> ops;
    std::string stdout_file;
    std::string message;
    std::string locus_start;
    std::string locus_end;
  };
  const std::string in_driver = "At textio_script.cpp:";
  const std::string at_end = "At the end of the run";
  const std::string big_unit = " (unit 10, file 'big.txt')";
  const std::string too_large = "Cannot write to file 'big.txt': File too large";
  // The file size limit makes the write-out of a buffered file fail.
  const std::vector<std::string> big = {"fsize",   "100",   "open", "10",  "big.txt",
                                        "unknown", "write", "10",   "(a)", "rep:150:x"};
  auto with = [&big](std::vector<std::string> more) {
    std::vector<std::string> ops = big;
    ops.insert(ops.end(), more.begin(), more.end());
    return ops;
  };
  // clang-format off
  const Case cases[] = {
      {"a full device on a unit", {"open", "10", "/dev/full", "unknown", "write", "10", "(a)", "t:x"}, "",
       "Cannot write to file '/dev/full': No space left on device", in_driver, " (unit 10, file '/dev/full')"},
      {"standard output on a full device", {"write", "6", "(a)", "t:x", "write", "6", "(a)", "t:y"}, "/dev/full",
       "Cannot write to file 'stdout': No space left on device", in_driver, " (unit 6, file 'stdout')"},
      {"buffered, at the normal end", with({}), "", too_large, at_end, big_unit},
      {"buffered, at a close", with({"close", "10", "write", "6", "(a)", "t:not reached"}), "", too_large, in_driver,
       big_unit},
      {"buffered, before a shell command", with({"shell", "echo not reached"}), "", too_large, in_driver, big_unit},
      {"buffered, at the orderly stop", with({"stop", "1"}), "", too_large, at_end, big_unit},
      {"buffered, two files at the end", with({"open", "11", "big2.txt", "unknown", "write", "11", "(a)", "rep:150:y"}),
       "", too_large, at_end, big_unit},
      {"buffered, behind another fatal error", with({"open", "11", "missing.dat", "old"}), "",
       "Cannot open file 'missing.dat': No such file or directory", in_driver, " (unit 11)"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // /dev/full is Linux's.
    if (!testsupport::kOnLinux && (c.stdout_file == "/dev/full" || c.ops[2] == "/dev/full")) continue;
    for (const char* name : {"big.txt", "big2.txt"}) std::filesystem::remove(dir / name);
    const auto r = run(c.ops, "", c.stdout_file);
    EXPECT_EQ(r.exit_code, 2) << c.name;
    const auto report = parse_fatal(r.err);
    EXPECT_EQ(report.message, c.message) << c.name;
    EXPECT_TRUE(report.locus.starts_with(c.locus_start)) << c.name << ": " << report.locus;
    EXPECT_TRUE(report.locus.ends_with(c.locus_end)) << c.name << ": " << report.locus;
    EXPECT_EQ(occurrences(r.err, "Runtime error: "), 1) << c.name << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

// Standard output is a pipe whose reader is gone. SIGPIPE keeps the
// disposition the run started with: by default the write ends the process
// by that signal; ignored, the write fails with EPIPE, a fatal error.
TEST_F(RunEnd, BrokenPipe) {
  struct Case {
    const char* trap;
    std::string status;
    std::string message;
  };
  const Case cases[] = {
      {"", "status 141", ""},
      {"trap '' PIPE;", "status 2", "Cannot write to file 'stdout': Broken pipe"},
  };
  for (const auto& c : cases) {
    // The reader closes its end, then says so with the file "closed"; the
    // driver waits for that before it writes. The previous case's file must
    // not let it go on before this reader has closed.
    std::filesystem::remove(dir / "closed");
    testsupport::RunOptions options;
    options.cwd = dir.path();
    options.args = {"-c",
                    std::string(c.trap) + " { \"$0\" \"$@\"; echo \"status $?\" >&2; } | { exec <&-; : > closed; }",
                    DRIVER_textio_script,
                    "shell",
                    "while [ ! -e closed ]; do sleep 0.01; done",
                    "write",
                    "6",
                    "(a)",
                    "t:lost"};
    const auto r = testsupport::run_process("/bin/sh", options);
    EXPECT_TRUE(r.err.ends_with(c.status + "\n")) << c.trap << "\n" << r.err;
    EXPECT_EQ(parse_fatal(r.err).message, c.message) << c.trap;
  }
}

TEST_F(RunEnd, ExhaustedMemory) {
  SKIP_UNLESS_LINUX("/proc and an enforced address-space limit");
  if (testsupport::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator aborts instead of failing";
  const auto r = run({"open", "11", "t.txt", "unknown", "write", "11", "(a)", "t:kept", "exhaust"});
  EXPECT_EQ(r.exit_code, 1);
  const std::string head =
      "Operating system error: Cannot allocate memory\nMemory allocation failed\n\nError termination. Backtrace:\n";
  EXPECT_EQ(r.err.substr(0, head.size()), head) << r.err;
  EXPECT_EQ(read_file(dir / "t.txt"), "kept\n");
}

}  // namespace
