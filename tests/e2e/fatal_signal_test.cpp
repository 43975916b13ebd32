// The report of a fatal signal, in one place: the report's head and what
// the driver wrote before it, the call listing as modules and offsets, and
// each signal sent to each program while it waits at a prompt on a terminal.
// Every time the process then ends by that very signal, as the parent sees
// it.
//
// In the AddressSanitizer build the programs' own handlers stand as well:
// the sanitizer installs handlers for SEGV, BUS and FPE first but lets a
// program replace them (its option allow_user_segv_handler, on by default),
// and leaves the other signals alone by default. Were that option turned off,
// the sanitizer would answer those three signals with its own report, and
// these tests would say so.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <string>
#include <vector>

#include "call_listing.hpp"
#include "fatal_signal_reports.hpp"
#include "linux_only.hpp"
#include "process.hpp"
#include "pty_session.hpp"
#include "scratch_scene.hpp"
#include "script_run.hpp"

namespace {

using testsupport::holds_absolute_path;
using testsupport::listing_lines;
using testsupport::PtyOptions;
using testsupport::PtySession;
using testsupport::RunResult;
using testsupport::Scene;
using testsupport::TempDir;

using Signal = testsupport::FatalSignalReport;
using testsupport::kFatalSignalReports;

// The report's head on standard error, after what the driver wrote before
// the signal.
TEST(FatalSignal, DriverReportsEachSignalAfterItsOutput) {
  // No core files in the folder.
  rlimit no_core{0, 0};
  ASSERT_EQ(setrlimit(RLIMIT_CORE, &no_core), 0);
  TempDir dir;
  for (const Signal& c : kFatalSignalReports) {
    const auto r =
        testsupport::run_script(dir.path(), {"write", "6", "(a)", "t:before", "signal", std::to_string(c.number)});
    EXPECT_EQ(r.term_signal, c.number) << c.report;
    EXPECT_EQ(r.out, "before\n");
    const std::string head = "\nProgram received signal " + c.report + "\n\nBacktrace for this error:\n";
    EXPECT_EQ(r.err.substr(0, head.size()), head) << r.err;
    EXPECT_FALSE(holds_absolute_path(r.err.substr(std::min(head.size(), r.err.size())))) << r.err;
  }
}

// After a fatal signal each frame of the listing is a module's base name and
// an offset.
TEST(FatalSignal, ListingShowsModulesAndOffsets) {
  rlimit no_core{0, 0};
  ASSERT_EQ(setrlimit(RLIMIT_CORE, &no_core), 0);
  TempDir dir;
  const RunResult r = testsupport::run_script(dir.path(), {"signal", std::to_string(SIGABRT)});
  ASSERT_EQ(r.term_signal, SIGABRT) << r.err;
  const std::string heading = "\n\nBacktrace for this error:\n";
  const std::vector<std::string> lines = listing_lines(r.err, heading);
  if (testsupport::kListingForm == "none") {
    EXPECT_EQ(lines, std::vector<std::string>{"This system gives no call listing."}) << r.err;
    return;
  }
  ASSERT_FALSE(lines.empty()) << r.err;
  EXPECT_FALSE(holds_absolute_path(r.err.substr(r.err.find(heading)))) << r.err;
  const std::regex frame(R"(#(\d+)  ([^/\s]+\+)?0x[0-9a-f]+)");
  int in_program = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, frame)) << lines[i];
    EXPECT_EQ(m[1].str(), std::to_string(i)) << lines[i];
    if (lines[i].find("  textio_script+0x") != std::string::npos) ++in_program;
  }
  EXPECT_GT(in_program, 0) << r.err;
}

struct Waiting {
  const char* program;
  std::vector<std::string> args;
  std::string prompt;
};

TEST(FatalSignal, EachSignalAtAProgramPromptIsReportedAndEndsTheProcessByItself) {
  SKIP_UNLESS_LINUX("a pseudo-terminal");
  const Waiting waits[] = {
      {PROGRAM_colmerge, {}, testsupport::kColmergeNamePrompt},
      {PROGRAM_colmerge, {"run0001.DAT"}, testsupport::kCountPrompt},
      // After the shell commands have run, with every file closed.
      {PROGRAM_colmerge, {"run0001.DAT", "2"}, testsupport::editor_prompt("All_run.txt")},
      {PROGRAM_wsspick, {}, testsupport::kWsspickNamePrompt},
      {PROGRAM_wsspick, {"fit"}, testsupport::kPercentPrompt},
      {PROGRAM_wsspick, {"fit", "5"}, testsupport::kClosingPrompt + "\r\n"},
  };
  Scene scene;
  scene.put_worked_series();
  scene.put_report();
  for (const Waiting& w : waits) {
    for (const Signal& s : kFatalSignalReports) {
      SCOPED_TRACE(w.prompt + " / " + s.report);
      auto options = scene.options<PtyOptions>(w.args);
      options.stderr_apart = true;
      PtySession session(w.program, options);
      ASSERT_TRUE(session.wait_for(w.prompt)) << session.screen();

      session.send_signal(s.number);
      const auto r = session.finish();

      EXPECT_FALSE(r.timed_out);
      EXPECT_EQ(r.term_signal, s.number);
      const std::string head = "\nProgram received signal " + s.report + "\n\nBacktrace for this error:\n";
      ASSERT_TRUE(r.err.starts_with(head)) << r.err;
      EXPECT_GT(r.err.size(), head.size()) << "no call listing";
      EXPECT_FALSE(holds_absolute_path(r.err.substr(head.size()))) << r.err;
      EXPECT_TRUE(r.out.ends_with(w.prompt)) << r.out;
    }
  }
}

}  // namespace
