// The console input ending at a prompt, whether a pipe or a file has no more
// or the end-of-input key is typed at a terminal: "End of file" on the
// console input, status 2, and nothing more on the console after the
// prompt. What the run had finished before the prompt stays done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colmerge_worked_table.hpp"
#include "linux_only.hpp"
#include "pty_session.hpp"
#include "scratch_scene.hpp"
#include "script_run.hpp"
#include "wsspick_support.hpp"

namespace {

using namespace testsupport;
using testsupport::PtyOptions;
using testsupport::PtySession;

// The report fit.OUT of the wsspick cases: one fit of WSS 1.
Report one_fit_report() {
  Report report;
  report.block().fit("1.0");
  return report;
}

// The worked series and the one-fit report, with a `bbedit` stand-in that
// says on the console when it ran.
void prepare(const Scene& scene) {
  scene.put_worked_series();
  scene.put("fit.OUT", one_fit_report().text());
  testsupport::write_script(scene.tools() / "bbedit", "#!/bin/sh\necho \"[bbedit $*]\"\n");
}

void expect_end_of_file(const std::string& err) {
  const auto report = testsupport::parse_fatal(err);
  EXPECT_EQ(report.message, "End of file") << err;
  EXPECT_TRUE(report.locus.ends_with(" (unit 5, file 'stdin')")) << report.locus;
}

TEST(EndOfInput, AtEveryPromptOnAPipeIsFatal) {
  struct Case {
    const char* name;
    const char* program;
    std::vector<std::string> args;
    std::string input;
    std::string out;  // the whole console output, or how it ends where `whole` is false
    bool whole;
    void (*check)(const Scene&);  // what the run leaves, if it is checked
  };
  const std::string one_fit = kColumnHeader + fit_line(1, true, "   1.00000    ", "   1.00000    ");
  // clang-format off
  const Case cases[] = {
      {"colmerge, name prompt", PROGRAM_colmerge, {}, "", kColmergeNamePrompt, false, nullptr},
      {"colmerge, count prompt", PROGRAM_colmerge, {"run0001.DAT"}, "", "\n" + kCountPrompt, false, nullptr},
      // At the editor prompt the table and its copy are complete.
      {"colmerge, editor prompt", PROGRAM_colmerge, {"run0001.DAT", "2"}, "", "\n" + editor_prompt("All_run.txt"),
       false,
       [](const Scene& s) {
         EXPECT_EQ(s.read("All_run.txt"), kWorkedTable);
         EXPECT_EQ(s.read("All_run.csv"), kWorkedTable);
       }},
      {"wsspick, name prompt", PROGRAM_wsspick, {}, "", kWsspickBanner + kWsspickNamePrompt, true, nullptr},
      {"wsspick, percentage prompt", PROGRAM_wsspick, {}, "fit\n", kWsspickBanner + kWsspickNamePrompt + kPercentAsked,
       true, nullptr},
      // At the closing prompt everything else has been done: BEST.OUT kept,
      // temp.OUT removed, the editor started.
      {"wsspick, closing prompt", PROGRAM_wsspick, {"fit", "5"}, "", kWsspickBanner + one_fit + run_end("  5.00    ", 1),
       true,
       [](const Scene& s) {
         EXPECT_EQ(s.read("BEST.OUT"), block_file(one_fit_report().lines));
         EXPECT_FALSE(s.exists("temp.OUT"));
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    prepare(scene);

    const auto r = testsupport::run_process(c.program, scene.options<RunOptions>(c.args, c.input));

    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 2);
    expect_end_of_file(r.err);
    if (c.whole) {
      EXPECT_EQ(r.out, c.out);
    } else {
      EXPECT_TRUE(r.out.ends_with(c.out)) << r.out;
    }
    if (c.check != nullptr) c.check(scene);
  }
}

// The end-of-input key typed at the start of a line, at a terminal.
TEST(EndOfInput, EndOfInputKeyAtEveryPromptIsFatal) {
  SKIP_UNLESS_LINUX("a pseudo-terminal");
  struct Exchange {
    std::string prompt;  // waited for
    std::string reply;   // then typed, with the Return key
  };
  struct Case {
    const char* program;
    std::vector<std::string> args;
    std::vector<Exchange> before;
    std::string prompt;
  };
  const Case cases[] = {
      {PROGRAM_colmerge, {}, {}, kColmergeNamePrompt},
      {PROGRAM_colmerge, {"run0001.DAT"}, {}, kCountPrompt},
      {PROGRAM_colmerge, {"run0001.DAT"}, {{kCountPrompt, "1"}}, kCountPrompt},
      {PROGRAM_colmerge, {"run0001.DAT", "2"}, {}, editor_prompt("All_run.txt")},
      {PROGRAM_wsspick, {}, {}, kWsspickNamePrompt},
      {PROGRAM_wsspick, {"nofile", "5"}, {}, kWsspickNamePrompt},
      {PROGRAM_wsspick, {"fit"}, {}, kPercentPrompt},
      {PROGRAM_wsspick, {"fit", "5"}, {}, kClosingPrompt + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    Scene scene;
    scene.put_worked_series();
    scene.put_report();
    PtyOptions options = scene.options<PtyOptions>(c.args);
    options.stderr_apart = true;
    PtySession session(c.program, options);
    for (const Exchange& e : c.before) {
      ASSERT_TRUE(session.wait_for(e.prompt)) << session.screen();
      session.type(e.reply + "\r");
    }
    ASSERT_TRUE(session.wait_for(c.prompt)) << session.screen();

    session.type("\x04");
    const auto r = session.finish();

    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 2);
    expect_end_of_file(r.err);
    EXPECT_TRUE(r.out.ends_with(c.prompt)) << r.out;
  }
}

}  // namespace
