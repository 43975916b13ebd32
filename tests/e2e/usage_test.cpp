// --help, -h and --version as the only argument: the usage text or the
// version on standard output, status 0, no banner, and no file opened or
// made in the folder. With a second argument they are names like any other
// to colmerge and wsspick.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process.hpp"
#include "wsspick_support.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;

struct Program {
  const char* name;
  std::string path;
  std::string version_line;
  std::string banner;  // what every run begins with; colplot has none
  // What the usage text has to name: the synopsis, the files read and
  // written, the prompts as the program writes them.
  std::vector<std::string> usage_names;
  // How it names the exit statuses.
  std::vector<std::string> status_lines;
};

const std::vector<std::string> kStatusLines = {"Exit status:\n", "\n  0  ",        "\n  1  ",
                                               "\n  2  ",        "standard error", "signal"};

std::vector<Program> programs() {
  return {
      {"colmerge",
       PROGRAM_colmerge,
       "colmerge 1.0.1\n",
       "\ncolmerge v1.0.1",
       {"Usage: colmerge [FIRST-FILE [COUNT]]\n", "STEM0001.DAT", "All_STEM.txt", "All_STEM.csv", "2 to 9999", "250",
        "Enter the first DAT file name", "Enter the number of DAT files", "Enter 1 to open All_STEM.txt in BBEdit",
        "bbedit All_STEM.txt"},
       kStatusLines},
      {"wsspick",
       PROGRAM_wsspick,
       "wsspick 1.03\n",
       "\nWSSPICK v1.03",
       {"Usage: wsspick [REPORT [PERCENT]]\n", "STEM.OUT", "BEST.OUT", "wsspickP.OUT", "temp.OUT",
        "\"FINAL OUTPUT FROM Fitrun\"", "\"MAE  =\"", "\"Model and Parameter Definition\"", "\"Final WSS\"", "14 to 27",
        "Enter the OUT file name", "Enter percent from Best WWW", "Press return to finish", "bbedit BEST.OUT"},
       kStatusLines},
      {"colplot",
       PROGRAM_colplot,
       testsupport::kColplotVersion,
       "",
       {"Usage: colplot TABLE... [-o FILE] [options]\n",
        "wsspickP.OUT",
        "-o FILE",
        "--title TEXT",
        "--xlabel TEXT",
        "--ylabel TEXT",
        "--no-runs",
        "--within P",
        "--xrange LO:HI",
        "--yrange LO:HI",
        "--ylog",
        "--scale N",
        "--size WxH",
        "--font-size PT",
        "--dpi N",
        "--help",
        "--version",
        ".svg",
        ".pdf",
        ".png",
        "--size 89x60mm -o fig1.pdf"},
       {"Exit status: 0 when the chart is written", "2 for a usage error"}},
  };
}

// Runs the program in an empty folder with no console input.
struct EmptyFolderRun {
  TempDir dir;
  RunResult result;
  EmptyFolderRun(const Program& program, std::vector<std::string> args, const fs::path& stdout_file = {}) {
    RunOptions options;
    options.args = std::move(args);
    options.cwd = dir.path();
    options.stdout_file = stdout_file;
    result = testsupport::run_process(program.path, options);
  }
  bool folder_empty() const { return fs::is_empty(dir.path()); }
};

TEST(Usage, HelpAloneWritesTheUsageTextAndTouchesNoFile) {
  for (const Program& program : programs()) {
    SCOPED_TRACE(program.name);
    EmptyFolderRun help(program, {"--help"});
    EmptyFolderRun h(program, {"-h"});

    EXPECT_EQ(help.result.exit_code, 0);
    EXPECT_EQ(help.result.err, "");
    EXPECT_TRUE(help.folder_empty());
    EXPECT_EQ(h.result.exit_code, 0);
    EXPECT_EQ(h.result.out, help.result.out);
    EXPECT_TRUE(h.folder_empty());

    const std::string& text = help.result.out;
    EXPECT_EQ(text.rfind("Usage: ", 0), 0U) << text;
    if (!program.banner.empty()) {
      EXPECT_EQ(text.find(program.banner), std::string::npos) << "the banner is not part of the help";
    }
    for (const std::string& name : program.usage_names) EXPECT_NE(text.find(name), std::string::npos) << name;
    for (const std::string& line : program.status_lines) EXPECT_NE(text.find(line), std::string::npos) << line;
    // Lines fit an 80-column terminal.
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 79U) << text.substr(start, end - start);
    }
    EXPECT_EQ(start, text.size()) << "the text ends with a line end";
  }
}

TEST(Usage, VersionAloneWritesTheVersionLine) {
  for (const Program& program : programs()) {
    SCOPED_TRACE(program.name);
    EmptyFolderRun run(program, {"--version"});

    EXPECT_EQ(run.result.exit_code, 0);
    EXPECT_EQ(run.result.out, program.version_line);
    EXPECT_EQ(run.result.err, "");
    EXPECT_TRUE(run.folder_empty());
  }
}

// Standard output that takes nothing (a full device) makes it an output error.
TEST(Usage, UnwritableStandardOutputEndsWithStatus2) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const Program& program : programs()) {
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(program.name) + " " + option);
      EmptyFolderRun run(program, {option}, "/dev/full");

      EXPECT_EQ(run.result.exit_code, 2);
      EXPECT_EQ(run.result.err, std::string(program.name) + ": cannot write to standard output\n");
      EXPECT_TRUE(run.folder_empty());
    }
  }
}

// Followed by a count, each option is the first series name: its stem is
// the whole option, the series is read and the table written.
TEST(Usage, ColmergeTakesAnOptionWithACountAsTheFirstName) {
  for (const std::string stem : {"--help", "-h", "--version"}) {
    SCOPED_TRACE(stem);
    TempDir dir;
    testsupport::write_file(dir / (stem + "0001.DAT"), "1 2\n");
    testsupport::write_file(dir / (stem + "0002.DAT"), "1 4\n");
    RunOptions options;
    options.args = {stem, "2"};
    options.input = "0\n";
    options.cwd = dir.path();

    const RunResult result = testsupport::run_process(PROGRAM_colmerge, options);

    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out.rfind("\ncolmerge v1.0.1", 0), 0U) << result.out;
    EXPECT_NE(result.out.find("Input file     2 is " + stem + "0002.DAT"), std::string::npos) << result.out;
    EXPECT_TRUE(fs::exists(dir / ("All_" + stem + ".txt")));
    EXPECT_EQ(testsupport::read_file(dir / ("All_" + stem + ".csv")),
              testsupport::read_file(dir / ("All_" + stem + ".txt")));
  }
}

// Followed by a percentage, each option names the report <option>.OUT.
TEST(Usage, WsspickTakesAnOptionWithAPercentageAsTheReportName) {
  using namespace testsupport;
  Report report;
  report.block().fit("1.0");
  for (const std::string name : {"--help", "-h", "--version"}) {
    SCOPED_TRACE(name);
    Folder folder;
    folder.write(name + ".OUT", report.text());

    const RunResult result = folder.run({name, "5"}, "\n");

    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, kWsspickBanner + kColumnHeader + fit_line(1, true, "   1.00000    ", "   1.00000    ") +
                              run_end("  5.00    ", 1));
    EXPECT_TRUE(folder.exists("BEST.OUT"));
  }
}

}  // namespace
