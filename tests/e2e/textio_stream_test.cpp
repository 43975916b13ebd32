// When output reaches the operating system, seen from outside while the
// process waits on a console read: a regular file through its 8192-byte
// buffer with the 4096-byte rules, a pipe at once.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "interactive_process.hpp"
#include "process.hpp"
#include "script_run.hpp"

namespace {

using testsupport::InteractiveProcess;
using testsupport::TempDir;

// Operations that write a record of n bytes (line end included) to unit.
std::vector<std::string> record(const std::string& unit, int n, char c) {
  return {"write", unit, "(a)", "rep:" + std::to_string(n - 1) + ":" + c};
}

struct Step {
  std::vector<std::string> ops;
  std::uintmax_t size;  // of the output file while the process then waits
};

// After the step's writes the driver says "waiting N" on standard error and
// reads a console line (reporting nothing); the file size is taken then.
std::vector<std::string> script(const std::vector<Step>& steps) {
  std::vector<std::string> ops;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    ops.insert(ops.end(), steps[i].ops.begin(), steps[i].ops.end());
    ops.insert(ops.end(), {"write", "0", "(a)", "t:waiting " + std::to_string(i), "wait"});
  }
  return ops;
}

TEST(Stream, RegularFileBufferRules) {
  for (const std::string unit : {"6", "10"}) {
    TempDir dir;
    const auto out = dir / "out.txt";
    std::vector<std::string> forty;
    for (int i = 0; i < 40; ++i) {
      const auto r = record(unit, 100, 'a');
      forty.insert(forty.end(), r.begin(), r.end());
    }
    std::vector<std::string> open_end = {"write", unit, "(a,$)", "rep:4000:d"};
    std::vector<std::string> prompt = {"write", unit, "('Reply: ',$)"};
    // clang-format off
    const std::vector<Step> steps = {
        {forty, 0},                        // 4000 bytes stay in the buffer
        {record(unit, 100, 'b'), 4100},    // the record that passes 4096
        {record(unit, 5000, 'c'), 9100},   // longer than 4096 into an empty buffer: straight out
        {record(unit, 4000, 'c'), 9100},   // under 4096 at its record end: kept
        {open_end, 9100},                  // 8000 held: an open record has no record end
        {record(unit, 500, 'e'), 17100},   // does not fit behind 8000: the buffer goes first
        {prompt, 17100},                   // nothing is written because of a read
    };
    // clang-format on
    std::vector<std::string> ops = script(steps);
    if (unit == "10") ops.insert(ops.begin(), {"open", "10", out.string(), "unknown"});
    InteractiveProcess process(DRIVER_textio_script, ops, dir.path(), unit == "6" ? out : dir / "stdout.txt");
    for (std::size_t i = 0; i < steps.size(); ++i) {
      ASSERT_TRUE(process.wait_for_err("waiting " + std::to_string(i))) << "unit " << unit << ", step " << i;
      EXPECT_EQ(std::filesystem::file_size(out), steps[i].size) << "unit " << unit << ", step " << i;
      process.send("\n");
    }
    const auto r = process.finish();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::string all;
    for (int i = 0; i < 40; ++i) all += std::string(99, 'a') + "\n";
    all += std::string(99, 'b') + "\n" + std::string(4999, 'c') + "\n" + std::string(3999, 'c') + "\n" +
           std::string(4000, 'd') + std::string(499, 'e') + "\nReply: ";
    EXPECT_EQ(testsupport::read_file(out), all) << "unit " << unit;
  }
}

// Operations that write count records of n bytes each to unit.
std::vector<std::string> records(const std::string& unit, int count, int n, char c) {
  std::vector<std::string> ops;
  for (int i = 0; i < count; ++i) {
    const auto r = record(unit, n, c);
    ops.insert(ops.end(), r.begin(), r.end());
  }
  return ops;
}

// What records() writes.
std::string lines(int count, int n, char c) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(static_cast<std::size_t>(n - 1), c) + "\n";
  return text;
}

// Records of 1000 bytes: the buffer is written out at every fifth record end
// (5000 bytes), so after n records the file holds 5000 * (n / 5) bytes, far
// more than is held back between two console reads.
TEST(Stream, ManyRecordsAreInTheFileAtAConsoleRead) {
  TempDir dir;
  const auto out = dir / "out.txt";
  const auto other = dir / "other.txt";
  // clang-format off
  const std::vector<Step> steps = {
      {records("10", 333, 1000, 'a'), 330000},
      {records("10", 100, 1000, 'b'), 430000},
      {records("11", 4, 1000, 'c'), 430000},     // another file's records do not move this one
      {records("10", 2, 1000, 'd'), 435000},
  };
  // clang-format on
  std::vector<std::string> ops = {"open", "10", out.string(), "unknown", "open", "11", other.string(), "unknown"};
  const std::vector<std::string> steps_ops = script(steps);
  ops.insert(ops.end(), steps_ops.begin(), steps_ops.end());
  InteractiveProcess process(DRIVER_textio_script, ops, dir.path(), dir / "stdout.txt");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    ASSERT_TRUE(process.wait_for_err("waiting " + std::to_string(i))) << "step " << i;
    EXPECT_EQ(std::filesystem::file_size(out), steps[i].size) << "step " << i;
    EXPECT_EQ(std::filesystem::file_size(other), 0U) << "step " << i;
    process.send("\n");
  }
  const auto r = process.finish();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(testsupport::read_file(out), lines(333, 1000, 'a') + lines(100, 1000, 'b') + lines(2, 1000, 'd'));
  EXPECT_EQ(testsupport::read_file(other), lines(4, 1000, 'c'));
}

// Output to a file shared with no other connection gathers, up to 32 files
// at once; the 33rd keeps the plain rules. Seen at a console read, every file
// holds what the 8192-byte buffer rules have written out. A run killed
// between two such points shows the difference: a gathering file lacks what
// became due after the last one, the 33rd holds everything written out.
TEST(Stream, FilesPastTheLastGatheringSlotKeepThePlainRules) {
  constexpr int kFirst = 10;
  constexpr int kFiles = 33;
  TempDir dir;
  std::vector<std::string> ops;
  for (int u = kFirst; u < kFirst + kFiles; ++u) {
    ops.insert(ops.end(), {"open", std::to_string(u), "f" + std::to_string(u) + ".txt", "unknown"});
  }
  // Records of 1000 bytes to every file, in unit order: the first 32 take
  // the gathering slots.
  auto to_every_file = [&](int count, char c) {
    std::vector<std::string> all;
    for (int u = kFirst; u < kFirst + kFiles; ++u) {
      const auto r = records(std::to_string(u), count, 1000, c);
      all.insert(all.end(), r.begin(), r.end());
    }
    return all;
  };
  const std::vector<Step> steps = {
      {to_every_file(4, 'a'), 0},     // 4000 bytes stay in every buffer
      {to_every_file(1, 'a'), 5000},  // the record that passes 4096
  };
  const auto stepped = script(steps);
  ops.insert(ops.end(), stepped.begin(), stepped.end());
  const auto more = to_every_file(5, 'b');  // written out at the fifth record end, then the kill
  ops.insert(ops.end(), more.begin(), more.end());
  ops.insert(ops.end(), {"signal", std::to_string(SIGKILL)});

  InteractiveProcess process(DRIVER_textio_script, ops, dir.path(), dir / "stdout.txt");
  auto file = [&](int u) { return dir / ("f" + std::to_string(u) + ".txt"); };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    ASSERT_TRUE(process.wait_for_err("waiting " + std::to_string(i))) << "step " << i;
    for (int u = kFirst; u < kFirst + kFiles; ++u) {
      EXPECT_EQ(std::filesystem::file_size(file(u)), steps[i].size) << "unit " << u << ", step " << i;
    }
    process.send("\n");
  }
  const auto r = process.finish();
  EXPECT_EQ(r.term_signal, SIGKILL) << r.err;
  for (int u = kFirst; u < kFirst + kFiles - 1; ++u) {
    EXPECT_EQ(testsupport::read_file(file(u)), lines(5, 1000, 'a')) << "unit " << u;
  }
  EXPECT_EQ(testsupport::read_file(file(kFirst + kFiles - 1)), lines(5, 1000, 'a') + lines(5, 1000, 'b'));
}

// A shell command sees every byte written before it, in every file.
TEST(Stream, ShellCommandSeesEveryRecordOfEveryFile) {
  TempDir dir;
  std::vector<std::string> ops = {"open", "10", "a.txt", "unknown", "open", "11", "b.txt", "unknown"};
  const auto a = records("10", 333, 1000, 'a');
  const auto b = records("11", 3, 100, 'b');
  ops.insert(ops.end(), a.begin(), a.end());
  ops.insert(ops.end(), b.begin(), b.end());
  ops.insert(ops.end(), {"shell", "wc -c < a.txt > sizes.txt; wc -c < b.txt >> sizes.txt"});
  ops.insert(ops.end(), b.begin(), b.end());
  ops.insert(ops.end(), {"shell", "wc -c < b.txt >> sizes.txt"});
  const auto r = testsupport::run_script(dir.path(), ops, "", dir / "stdout.txt");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(testsupport::read_file(dir / "sizes.txt"), "333000\n300\n600\n");
  EXPECT_EQ(std::filesystem::file_size(dir / "a.txt"), 333000U);
  EXPECT_EQ(std::filesystem::file_size(dir / "b.txt"), 600U);
}

// On a pipe a prompt is there before the program waits for the reply.
TEST(Stream, PipeGetsEveryPromptAtOnce) {
  TempDir dir;
  InteractiveProcess process(DRIVER_textio_script,
                             {"write", "6", "('Enter: ',$)", "read", "5", "(i5)", "i", "write", "6", "(/,'Again: ',$)",
                              "read", "5", "(i5)", "i"},
                             dir.path());
  ASSERT_TRUE(process.wait_for_out("Enter: "));
  process.send("42\n");
  ASSERT_TRUE(process.wait_for_out("i 42\n\nAgain: "));
  process.send("7\n");
  const auto r = process.finish();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Enter: i 42\n\nAgain: i 7\n");
}

// A reply ended by a carriage return is taken without waiting for another
// byte; a line feed that follows later is not an empty reply.
TEST(Stream, CarriageReturnEndsTheReplyAtOnce) {
  TempDir dir;
  InteractiveProcess process(DRIVER_textio_script, {"read", "5", "(i5)", "i", "read", "5", "(i5)", "i"}, dir.path());
  process.send("1\r");
  ASSERT_TRUE(process.wait_for_out("i 1\n"));
  process.send("\n2\n");
  const auto r = process.finish();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "i 1\ni 2\n");
}

}  // namespace
