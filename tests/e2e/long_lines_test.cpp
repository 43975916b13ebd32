// Lines of ten million bytes: colmerge reads the whole field and stays within
// a small multiple of the line in memory; wsspick, which keeps only the first
// 80 characters of a report line, needs no more memory for such a line than
// for a short one; colplot refuses a line past its limit of 4 MiB. Peak
// memory is the resident set the kernel reports for the ended process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "address_sanitizer.hpp"
#include "colplot_support.hpp"
#include "measured_run.hpp"
#include "scratch_scene.hpp"
#include "wsspick_support.hpp"

namespace {

using namespace testsupport;

constexpr std::size_t kDigits = 10'000'000;

using testsupport::kAddressSanitizer;

testsupport::MeasuredResult run(const Scene& scene, const char* program, std::vector<std::string> args,
                                std::string input) {
  auto options = scene.options<testsupport::MeasuredOptions>(std::move(args), std::move(input));
  if (kAddressSanitizer) {
    // The sanitizer holds freed blocks back in a quarantine on purpose; the
    // figure is to be the program's, so the quarantine is turned off.
    const char* given = std::getenv("ASAN_OPTIONS");
    options.set_env = {{"ASAN_OPTIONS", std::string(given != nullptr ? given : "") + ":quarantine_size_mb=0"}};
  }
  return testsupport::run_measured(program, options);
}

// "1<tab>2<tab>" and ten million digits 3: X = 1, Y = 2 and a Z of about
// 3.3E+9999999, which is +Infinity in single precision; Z shows nowhere. The
// second file has the digits as its Y, which the table then shows: the
// field is read whole, not cut.
TEST(LongLines, ColmergeReadsAHugeFieldInBoundedMemory) {
  Scene scene;
  const std::string digits(kDigits, '3');
  const std::string line = "1\t2\t" + digits;
  scene.put("run0001.DAT", line + "\n");
  scene.put("run0002.DAT", "1\t" + digits + "\n");

  const auto r = run(scene, PROGRAM_colmerge, {"run0001.DAT", "2"}, "0\n");

  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  const std::string rows =
      "X Values >\t     1.000    \t      Xmax\t      Ymax\n"
      "run0001   \t     2.000    \t     1.000    \t     2.000    \n"
      "run0002   \t      Infinity\t     1.000    \t      Infinity\n";
  EXPECT_EQ(scene.read("All_run.txt").substr(0, rows.size()), rows);
  const long limit_kib = static_cast<long>((3 * line.size() + std::size_t{4} * 1024 * 1024) / 1024);
  EXPECT_LT(r.peak_kib, limit_kib);
  RecordProperty("peak_kib", static_cast<int>(r.peak_kib));
}

// Z shows nowhere in the table, but its conversion to +Infinity overflows,
// and the orderly stop at a 251st line reports the raised flag: nothing
// else of the file can overflow.
TEST(LongLines, ColmergeHugeZFieldOverflowsToInfinity) {
  Scene scene;
  std::string series = "1\t2\t" + std::string(kDigits, '3') + "\n";
  for (int i = 0; i < 250; ++i) series += "1 2\n";
  scene.put("run0001.DAT", series);
  scene.put("run0002.DAT", "1 2\n");

  const auto r = run(scene, PROGRAM_colmerge, {"run0001.DAT", "2"}, "0\n");

  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.out.ends_with("TOO Many data per file (Max = 250)\n")) << r.out;
  EXPECT_EQ(r.err, "Note: The following floating-point exceptions are signalling: IEEE_OVERFLOW_FLAG\n");
}

TEST(LongLines, WsspickMemoryDoesNotGrowWithALongReportLine) {
  auto peak_with = [](const std::string& long_line) {
    testsupport::Report report;
    report.block().line(long_line).fit("1.0").line(long_line);
    Scene scene;
    scene.put("fit.OUT", report.text());
    const auto r = run(scene, PROGRAM_wsspick, {"fit", "5"}, "\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    // Every line of the block is kept as its first 80 characters.
    EXPECT_EQ(scene.read("BEST.OUT").size(), 81 * report.size());
    return r.peak_kib;
  };
  const long short_line = peak_with(std::string(80, 'x'));
  const long long_line = peak_with(std::string(kDigits, 'x'));
  RecordProperty("peak_kib_80", static_cast<int>(short_line));
  RecordProperty("peak_kib_10M", static_cast<int>(long_line));
  // Page-level noise only: far below the size of the line.
  EXPECT_LT(long_line, short_line + 512) << short_line << " KiB for 80 characters";
}

// colplot keeps one line in hand, of at most 4 MiB: a longer one, wherever
// it stands, fails the run naming the file and the line, with status 2 and
// no chart or temporary file left; a line of 4 MiB exactly is read whole.
TEST(LongLines, ColplotRefusesALinePastItsLimit) {
  constexpr std::size_t kLimit = std::size_t{4} << 20;
  const std::string x_row = "X Values >\t     1.000    \t      Xmax\t      Ymax\n";
  struct Case {
    const char* what;
    std::string table;
    std::string message;
  };
  const Case cases[] = {
      {"the X row a byte past the limit", "X Values >\t" + std::string(kLimit - 10, '3') + "\n",
       "colplot: All_long.txt: line 1: longer than 4194304 bytes; not a table written by colmerge\n"},
      {"a series row a byte past the limit", x_row + "t0001     \t" + std::string(kLimit - 10, '3') + "\n",
       "colplot: All_long.txt: line 2: longer than 4194304 bytes; not a table written by colmerge\n"},
      {"a series row at the limit, one cell of +Infinity",
       x_row + "t0001     \t" + std::string(kLimit - 11, '3') + "\n",
       "colplot: All_long.txt: line 2: a series row ends with its Xmax and Ymax cells; this one has 1 cell\n"},
  };
  for (const Case& c : cases) {
    Scene scene;
    scene.put("All_long.txt", c.table);
    const auto r = run(scene, PROGRAM_colplot, {"All_long.txt"}, "");
    EXPECT_EQ(r.exit_code, 2) << c.what;
    EXPECT_EQ(r.err, c.message) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_EQ(testsupport::files_in(scene.work()), std::set<std::string>{"All_long.txt"}) << c.what;
  }
}

}  // namespace
