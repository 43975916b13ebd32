// Both programs on a pseudo-terminal, the replies typed as a person would:
// every prompt is on the screen, and last on it, while the program waits for
// the reply; the screen of a whole run, the terminal's echo included, is
// line for line what each program shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linux_only.hpp"
#include "pty_session.hpp"
#include "scratch_scene.hpp"

namespace {

using namespace testsupport;
using testsupport::PtyOptions;
using testsupport::PtySession;
using testsupport::screen_lines;

using Lines = std::vector<std::string>;

// Replies longer than one terminal read of 80 bytes: the field takes their
// start, and the rest of the line is passed over, not left for the next
// prompt.
const std::string kLongCount = "2" + std::string(100, ' ') + "9";
const std::string kLongName = "fit" + std::string(100, ' ') + "tail";

struct Exchange {
  std::string prompt;  // waited for
  std::string reply;   // then typed, with the Return key
};

// Runs the program through the exchanges: each prompt must stand at the end
// of the screen before its reply is typed.
testsupport::RunResult converse(const char* program, const PtyOptions& options, const std::vector<Exchange>& talk) {
  PtySession session(program, options);
  for (const Exchange& e : talk) {
    EXPECT_TRUE(session.wait_for(e.prompt)) << "waiting for '" << e.prompt << "'\n" << session.screen();
    EXPECT_TRUE(session.screen().ends_with(e.prompt)) << session.screen();
    session.type(e.reply + "\r");
  }
  return session.finish();
}

TEST(TerminalPrompts, WholeColmergeRunShowsItsLines) {
  SKIP_UNLESS_LINUX("a pseudo-terminal");
  Scene scene;
  scene.put_worked_series();

  const auto r =
      converse(PROGRAM_colmerge, scene.options<PtyOptions>({}),
               {{kColmergeNamePrompt, "run0001.DAT"}, {kCountPrompt, kLongCount}, {editor_prompt("All_run.txt"), "1"}});

  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0);
  const Lines expected = {
      "",
      kColmergeBannerLine,
      "",
      kColmergeNamePrompt + "run0001.DAT",
      "",
      "The prefix is " + field32("run"),
      "",
      "",
      kCountPrompt + kLongCount,
      input_line(1, "run0001.DAT"),
      input_line(2, "run0002.DAT"),
      "",
      "Output file is " + field32("All_run.txt"),
      "",
      "The txt file is for Excel(R) and the csv file is for Open Office",
      "",
      "ls -l All_run.csv All_run.txt",
      "",
      editor_prompt("All_run.txt") + "1",
  };
  EXPECT_EQ(screen_lines(r.out), expected) << r.out;
  EXPECT_TRUE(r.out.ends_with("\r\n")) << r.out;
  EXPECT_EQ(scene.read("bbedit.args"), "All_run.txt\n");
  EXPECT_EQ(scene.read("All_run.csv"), scene.read("All_run.txt"));
}

// A missing report is said so and asked again; a long name counts by its
// first 32 characters.
TEST(TerminalPrompts, WholeWsspickRunShowsItsLines) {
  SKIP_UNLESS_LINUX("a pseudo-terminal");
  Scene scene;
  scene.put_report();

  const auto r = converse(PROGRAM_wsspick, scene.options<PtyOptions>({}),
                          {{kWsspickNamePrompt, "nofile"},
                           {kWsspickNamePrompt, kLongName},
                           {kPercentPrompt, "5"},
                           {kClosingPrompt + "\r\n", ""}});

  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0);
  // clang-format off
  Lines expected = {
      "",
      kWsspickBannerLine,
      "",
      kWsspickNamePrompt + "nofile",
      "",
      "This .OUT file (nofile.OUT) does not exist in this directory",
      "",
      kWsspickNamePrompt + kLongName,
      "",
      kPercentPrompt + "5",
  };
  // clang-format on
  expected.insert(expected.end(), kReportFitLines.begin(), kReportFitLines.end());
  expected.insert(expected.end(), {"", kBandLineAt5, "", kClosingPrompt, ""});
  EXPECT_EQ(screen_lines(r.out), expected) << r.out;
  EXPECT_EQ(scene.read("bbedit.args"), "BEST.OUT\n");
  EXPECT_FALSE(scene.exists("temp.OUT"));
}

}  // namespace
