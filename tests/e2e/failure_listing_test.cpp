// The call listing that ends a fatal report, as a person reads it. After a
// failed run or exhausted memory: one line per frame of the program's own
// code, numbered from #0, each naming its function (with "at file:line"
// where debug information has it) or showing "?? (program+0xOFFSET)", at
// most 20 lines, no absolute path, not the listing's own frame. The listing
// after a fatal signal is tested with the signal's report
// (fatal_signal_test.cpp).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "address_sanitizer.hpp"
#include "call_listing.hpp"
#include "process.hpp"
#include "script_run.hpp"

namespace {

using testsupport::holds_absolute_path;
using testsupport::listing_lines;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;

const std::string kFatalHeading = "\n\nError termination. Backtrace:\n";

// program: the base name an unnamed frame shows; own: text that at least
// one line holds, a name from the program's own code.
void expect_readable_listing(const RunResult& r, const std::string& program, const std::string& own) {
  const std::vector<std::string> lines = listing_lines(r.err, kFatalHeading);
  ASSERT_FALSE(lines.empty()) << r.err;
  EXPECT_LE(lines.size(), 20u) << r.err;
  EXPECT_FALSE(holds_absolute_path(r.err.substr(r.err.find(kFatalHeading)))) << r.err;
  const std::regex named(R"(#(\d+)  [^?\s].*)");
  const std::regex unnamed(R"(#(\d+)  \?\? \()" + program + R"(\+0x[0-9a-f]+\))");
  bool own_named = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    const bool is_named = std::regex_match(lines[i], m, named);
    ASSERT_TRUE(is_named || std::regex_match(lines[i], m, unnamed)) << lines[i];
    EXPECT_EQ(m[1].str(), std::to_string(i)) << lines[i];
    EXPECT_EQ(lines[i].find("write_call_listing"), std::string::npos) << "the listing's own frame";
    if (is_named && lines[i].find(own) != std::string::npos) own_named = true;
  }
  EXPECT_TRUE(own_named) << "no line names " << own << "\n" << r.err;
}

// A series whose first file starts with a header line: reading its first
// value fails the run.
TEST(FailureListing, FailedColmergeRunListsItsOwnFunctions) {
  TempDir dir;
  testsupport::write_file(dir / "run0001.DAT", "Time,Signal\n0,1\n");
  testsupport::write_file(dir / "run0002.DAT", "0,1\n");
  RunOptions options;
  options.args = {"run0001.DAT", "2"};
  options.input = "0\n";
  options.cwd = dir.path();
  const RunResult r = testsupport::run_process(PROGRAM_colmerge, options);
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_NE(r.err.find("Runtime error: Bad value during floating point read" + kFatalHeading), std::string::npos)
      << r.err;
  expect_readable_listing(r, "colmerge", "colmerge::");
}

TEST(FailureListing, EndOfFileInTheDriverListsItsOwnFunctions) {
  TempDir dir;
  const RunResult r = testsupport::run_script(dir.path(), {"read", "5", "(i5)", "i"});
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_TRUE(testsupport::parse_fatal(r.err).listing) << r.err;
  expect_readable_listing(r, "textio_script", "textio::read_statement(");
}

TEST(FailureListing, ExhaustedMemoryListsWithoutAllocating) {
  if (testsupport::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator aborts instead of failing";
  TempDir dir;
  const RunResult r = testsupport::run_script(dir.path(), {"exhaust"});
  ASSERT_EQ(r.exit_code, 1) << r.err;
  EXPECT_TRUE(r.err.starts_with("Operating system error: Cannot allocate memory\nMemory allocation failed" +
                                kFatalHeading))
      << r.err;
  expect_readable_listing(r, "textio_script", "exhaust_memory");
}

}  // namespace
