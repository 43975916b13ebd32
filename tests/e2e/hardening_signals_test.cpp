// The fatal signals, sent to each program while it waits at a prompt on a
// terminal: the report on standard error, then the process ends by that very
// signal, as the parent sees it.
//
// In the AddressSanitizer build the programs' own handlers stand as well:
// the sanitizer installs handlers for SEGV, BUS and FPE first but lets a
// program replace them (its option allow_user_segv_handler, on by default),
// and leaves the other signals alone by default. Were that option turned off,
// the sanitizer would answer those three signals with its own report, and
// this test would say so.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "call_listing.hpp"
#include "fatal_signal_reports.hpp"
#include "hardening_support.hpp"
#include "linux_only.hpp"
#include "pty_session.hpp"

namespace {

using testsupport::Scene;
using testsupport::PtyOptions;
using testsupport::PtySession;

using Signal = testsupport::FatalSignalReport;
const auto& kSignals = testsupport::kFatalSignalReports;

struct Waiting {
  const char* program;
  std::vector<std::string> args;
  std::string prompt;
};

TEST(HardeningSignals, EachFatalSignalAtAPromptIsReportedAndEndsTheProcessByItself) {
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
    for (const Signal& s : kSignals) {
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
      EXPECT_FALSE(testsupport::holds_absolute_path(r.err.substr(head.size()))) << r.err;
      EXPECT_TRUE(r.out.ends_with(w.prompt)) << r.out;
    }
  }
}

}  // namespace
