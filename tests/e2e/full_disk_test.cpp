// A full disk and a file-size limit, end to end: a write that cannot be
// made ends the run, never a run that ends with status 0 and a short file.
// A full device fails the write (status 2, with the file and the system's
// reason); the file-size limit sends its signal, which is reported and ends
// the process.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "linux_only.hpp"
#include "measured_run.hpp"
#include "scratch_scene.hpp"
#include "wsspick_support.hpp"

namespace {

using namespace testsupport;

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(FullDisk, WriteToAFullDeviceIsFatal) {
  SKIP_UNLESS_LINUX("/dev/full");
  struct Case {
    const char* name;
    const char* program;
    std::string link;  // the output file made a link to /dev/full; "" for standard output
    std::string message;
    std::string locus_end;
  };
  const std::string full = ": No space left on device";
  // clang-format off
  const Case cases[] = {
      {"table", PROGRAM_colmerge, "All_run.txt", "Cannot write to file 'All_run.txt'" + full,
       " (unit 11, file 'All_run.txt')"},
      {"colmerge's console", PROGRAM_colmerge, "", "Cannot write to file 'stdout'" + full, " (unit 6, file 'stdout')"},
      {"temp.OUT", PROGRAM_wsspick, "temp.OUT", "Cannot write to file 'temp.OUT'" + full, " (unit 11, file 'temp.OUT')"},
      {"wsspickP.OUT", PROGRAM_wsspick, "wsspickP.OUT", "Cannot write to file 'wsspickP.OUT'" + full, ""},
      {"wsspick's console", PROGRAM_wsspick, "", "Cannot write to file 'stdout'" + full, " (unit 6, file 'stdout')"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.put_worked_series();
    scene.put_report();
    if (!c.link.empty()) fs::create_symlink("/dev/full", scene.work() / c.link);
    const bool colmerge = c.program == std::string(PROGRAM_colmerge);
    auto options = scene.options<testsupport::RunOptions>(
        colmerge ? std::vector<std::string>{"run0001.DAT", "2"} : std::vector<std::string>{"fit", "5"}, "0\n");
    if (c.link.empty()) options.stdout_file = "/dev/full";

    const auto r = testsupport::run_process(c.program, options);

    expect_fatal(r, c.message, c.locus_end);
    EXPECT_FALSE(scene.exists("All_run.csv"));
    EXPECT_FALSE(scene.exists("BEST.OUT"));
  }
}

TEST(FullDisk, FileSizeLimitIsReportedAndEndsTheProcessByItsSignal) {
  constexpr long long kLimit = 8192;
  struct Case {
    const char* name;
    const char* program;
    std::vector<std::string> args;
    std::string file;  // the file that reaches the limit
  };
  const Case cases[] = {
      {"table", PROGRAM_colmerge, {"run0001.DAT", "2"}, "All_run.txt"},
      {"temp.OUT", PROGRAM_wsspick, {"big", "5"}, "temp.OUT"},
      {"wsspickP.OUT", PROGRAM_wsspick, {"many", "5"}, "wsspickP.OUT"},
  };
  // Two series of 250 points (each row about 3.7 KB); a report of one block
  // of about 17 KB; a report of 100 small blocks whose excerpts make about
  // 30 KB.
  testsupport::Report big;
  big.block().fit("1.0");
  for (int i = 0; i < 200; ++i) big.line("  residual line " + std::to_string(i));
  testsupport::Report many;
  for (int i = 0; i < 100; ++i) many.block().fit("1.0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.put("run0001.DAT", repeated("1 2\n", 250));
    scene.put("run0002.DAT", repeated("1 2\n", 250));
    scene.put("big.OUT", big.text());
    scene.put("many.OUT", many.text());
    auto options = scene.options<testsupport::MeasuredOptions>(c.args, "0\n");
    options.file_size_limit = kLimit;

    const auto r = testsupport::run_measured(c.program, options);

    EXPECT_EQ(r.term_signal, SIGXFSZ) << "status " << r.exit_code << "\n" << r.err;
    const std::string head =
        "\nProgram received signal SIGXFSZ: File size limit exceeded.\n\nBacktrace for this error:\n";
    EXPECT_TRUE(r.err.starts_with(head)) << r.err;
    EXPECT_LE(fs::file_size(scene.work() / c.file), static_cast<std::uintmax_t>(kLimit));
    EXPECT_FALSE(scene.exists("All_run.csv"));
    EXPECT_FALSE(scene.exists("bbedit.args"));
  }
}

}  // namespace
