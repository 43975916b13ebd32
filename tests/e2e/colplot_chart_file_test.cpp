// A chart is written whole or not at all: a run stopped by a signal at any
// moment leaves no temporary file and no partial chart, a chart file that
// cannot take the bytes leaves nothing in any format, and the chart ends
// with the mode a newly created file would have.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "colplot_inputs.hpp"
#include "colplot_support.hpp"
#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::colplot;
using testsupport::files_in;
using testsupport::made_table;
using testsupport::read_file;
using testsupport::run_process;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::TwoConditions;
using testsupport::write_file;

const fs::path kFixtures = testsupport::kColplotFixtures;

// Whenever SIGTERM or SIGINT arrives, before, while or after the chart is
// written, no temporary file stays, and a chart that exists is complete.
TEST(ColplotChartFile, InterruptedRunLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string table = made_table(2000, 250);
  write_file(dir / "All_big.txt", table);
  for (const int signal_number : {SIGTERM, SIGINT}) {
    for (const int delay_ms : {0, 5, 20, 50, 100, 200}) {
      fs::remove(dir / "All_big.svg");
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        if (::chdir(dir.path().c_str()) != 0) ::_exit(127);
        ::execl(PROGRAM_colplot, PROGRAM_colplot, "All_big.txt", static_cast<char*>(nullptr));
        ::_exit(127);
      }
      ::usleep(static_cast<useconds_t>(delay_ms) * 1000);
      ::kill(child, signal_number);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      EXPECT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == signal_number))
          << "delay " << delay_ms << " ms, status " << status;
      std::set<std::string> names;
      for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
      if (names.count("All_big.svg") != 0) {
        const std::string svg = read_file(dir / "All_big.svg");
        EXPECT_TRUE(svg.ends_with("</svg>\n")) << "delay " << delay_ms << " ms: a partial chart";
        names.erase("All_big.svg");
      }
      EXPECT_EQ(names, std::set<std::string>{"All_big.txt"}) << "delay " << delay_ms << " ms";
    }
  }
  EXPECT_EQ(read_file(dir / "All_big.txt"), table);
}

// A chart file that cannot take the bytes (a file size limit of 2 KB, its
// signal ignored): the write error comes back through cairo's stream
// callback as the chart's message, and no file is left, in every format.
TEST(ColplotChartFile, AChartThatCannotBeWrittenLeavesNothing) {
  TwoConditions two;
  std::vector<std::string> names = {"c.svg"};
  if (COLPLOT_PDF_PNG) names = {"c.svg", "c.pdf", "c.png"};
  for (const std::string& name : names) {
    RunOptions options;
    options.args = {"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" All_ctrl.txt All_drug.txt -o \"$1\"", PROGRAM_colplot,
                    name};
    options.cwd = two.dir.path();
    options.timeout_seconds = 40;
    const RunResult result = run_process("/bin/sh", options);
    EXPECT_EQ(result.exit_code, 2) << name;
    EXPECT_EQ(result.err, "colplot: " + name + ": cannot write the chart: File too large\n") << name;
    EXPECT_EQ(files_in(two.dir.path()), (std::set<std::string>{"All_ctrl.txt", "All_drug.txt"})) << name;
  }
}

TEST(ColplotChartFile, ChartHasMode0666LessTheUmask) {
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{027}}) {
    TempDir dir;
    fs::copy_file(kFixtures / "All_single.txt", dir / "All_single.txt");
    write_file(dir / "All_single.svg", "old chart");
    ::chmod((dir / "All_single.svg").c_str(), 0600);
    const mode_t previous = ::umask(mask);
    const auto result = colplot(dir.path(), {"All_single.txt"});
    ::umask(previous);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    struct stat status {};
    ASSERT_EQ(::stat((dir / "All_single.svg").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask) << "umask " << mask;
    EXPECT_NE(read_file(dir / "All_single.svg"), "old chart");
  }
}

}  // namespace
