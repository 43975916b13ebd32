// The call listing that ends a fatal report, as a person reads it. After a
// failed run or exhausted memory: one line per frame of the program's own
// code, numbered from #0, each naming its function or showing
// "?? (program+0xOFFSET)", at most 20 lines, no absolute path, not the
// listing's own frame. A named line holds "at file:line" where debug
// information has it in a libdw build, the return address's offset in the
// function in a portable one. Where the system gives no listing, the listing
// is the one line that says so. The listing after a fatal signal is tested
// with the signal's report (fatal_signal_test.cpp).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "address_sanitizer.hpp"
#include "call_listing.hpp"
#include "linux_only.hpp"
#include "process.hpp"
#include "script_run.hpp"

namespace {

using testsupport::holds_absolute_path;
using testsupport::listing_lines;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;

const std::string kFatalHeading = "\n\nError termination. Backtrace:\n";
const std::string kNoListing = "This system gives no call listing.";
const bool kPortable = testsupport::kListingForm == "portable";

// Names from the program's own code that the listing shows, by form. A
// portable listing holds only the functions the program exports, and in
// them no inlined call, so its names are ones that no compiler inlines
// (they are called from another source file) and whose text holds no name
// of the standard library.
struct Own {
  std::vector<std::string> libdw;
  std::vector<std::string> portable;
};
const std::string kRunProgram = "textio::run_program(int, char**, void (*)())+0x";

// program: the base name an unnamed frame shows; own: texts that named
// lines hold.
void expect_readable_listing(const RunResult& r, const std::string& program, const Own& own) {
  const std::vector<std::string> lines = listing_lines(r.err, kFatalHeading);
  if (testsupport::kListingForm == "none") {
    EXPECT_EQ(lines, std::vector<std::string>{kNoListing}) << r.err;
    return;
  }
  ASSERT_FALSE(lines.empty()) << r.err;
  EXPECT_LE(lines.size(), 20u) << r.err;
  EXPECT_FALSE(holds_absolute_path(r.err.substr(r.err.find(kFatalHeading)))) << r.err;
  const std::regex named(kPortable ? R"(#(\d+)  [^?\s].*\+0x[0-9a-f]+)" : R"(#(\d+)  [^?\s].*)");
  const std::regex unnamed(R"(#(\d+)  \?\? \()" + program + R"(\+0x[0-9a-f]+\))");
  const std::vector<std::string>& texts = kPortable ? own.portable : own.libdw;
  std::vector<bool> named_own(texts.size(), false);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    const bool is_named = std::regex_match(lines[i], m, named);
    ASSERT_TRUE(is_named || std::regex_match(lines[i], m, unnamed)) << lines[i];
    EXPECT_EQ(m[1].str(), std::to_string(i)) << lines[i];
    EXPECT_EQ(lines[i].find("write_call_listing"), std::string::npos) << "the listing's own frame";
    // The standard library's type names in the forms people write.
    for (const char* long_form : {"basic_string", "std::__1::", "std::__cxx11::"}) {
      EXPECT_EQ(lines[i].find(long_form), std::string::npos) << lines[i];
    }
    for (std::size_t k = 0; k < texts.size(); ++k) {
      if (is_named && lines[i].find(texts[k]) != std::string::npos) named_own[k] = true;
    }
  }
  for (std::size_t k = 0; k < texts.size(); ++k) {
    EXPECT_TRUE(named_own[k]) << "no line names " << texts[k] << "\n" << r.err;
  }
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
  const std::string real_field =
      "textio::read_real_field(std::string_view, textio::DataSource const&, int, textio::Site)";
  expect_readable_listing(
      r, "colmerge", {{"colmerge::", real_field}, {"colmerge::readdata(int)+0x", kRunProgram, real_field + "+0x"}});
}

TEST(FailureListing, EndOfFileInTheDriverListsItsOwnFunctions) {
  TempDir dir;
  const RunResult r = testsupport::run_script(dir.path(), {"read", "5", "(i5)", "i"});
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_TRUE(testsupport::parse_fatal(r.err).listing) << r.err;
  expect_readable_listing(r, "textio_script",
                          {{"textio::read_statement("}, {"textio::detail::fail_run(std::string_view, ", kRunProgram}});
}

TEST(FailureListing, ExhaustedMemoryListsWithoutAllocating) {
  SKIP_UNLESS_LINUX("/proc and an enforced address-space limit");
  if (testsupport::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator aborts instead of failing";
  TempDir dir;
  const RunResult r = testsupport::run_script(dir.path(), {"exhaust"});
  ASSERT_EQ(r.exit_code, 1) << r.err;
  EXPECT_TRUE(
      r.err.starts_with("Operating system error: Cannot allocate memory\nMemory allocation failed" + kFatalHeading))
      << r.err;
  expect_readable_listing(r, "textio_script", {{"exhaust_memory"}, {kRunProgram}});
}

}  // namespace
