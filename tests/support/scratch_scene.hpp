// A scratch place any user can reach, for running the programs end to end:
// the folder they run in, stand-in `ls` and `bbedit` commands first on PATH,
// copies of the programs that every user may run, and the fixtures the runs
// read. The `ls` stand-in prints the words it was given, so that a listing
// is the same on every machine; `bbedit` prints nothing and records its
// arguments, one a line, in bbedit.args.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "process.hpp"
#include "program_texts.hpp"
#include "script_run.hpp"

namespace testsupport {

namespace fs = std::filesystem;

// The column header and fit lines of the report put_report() writes. Its
// five fits: 12.5 lowers the best from 1.0E+30; 3.25 lowers it in the next
// block, where 7 and 5.5 follow (the block start before 5.5 is cancelled by
// the line two above it); the last 3.25 only equals the best, in a block of
// its own. Within 5 % of 3.25: both fits of 3.25.
inline const std::vector<std::string> kReportFitLines = {
    kColumnHeaderLine,
    " The WSS(  1*) is    12.5000    ,   12.5000    ",
    " The WSS(  2*) is    3.25000    ,   3.25000    ",
    " The WSS(  3*) is    7.00000    ,   3.25000    ",
    " The WSS(  4*) is    5.50000    ,   3.25000    ",
    " The WSS(  5 ) is    3.25000    ,   3.25000    ",
};
inline const std::string kBandLineAt5 = " WSS within   5.00    % of best     2";

// A name as the programs print a 32-character field: blank-padded.
inline std::string field32(std::string_view text) {
  return std::string(text) + std::string(text.size() < 32 ? 32 - text.size() : 0, ' ');
}

inline std::string input_line(int i, std::string_view name) {
  const std::string number = std::to_string(i);
  return "Input file " + std::string(5 - number.size(), ' ') + number + " is " + field32(name);
}

class Scene {
 public:
  Scene() {
    fs::permissions(root_.path(), fs::perms::all);
    for (const auto& d : {work(), tools(), bin()}) fs::create_directory(d);
    fs::permissions(work(), fs::perms::all);
    testsupport::write_script(tools() / "ls", "#!/bin/sh\necho \"ls $*\"\n");
    testsupport::write_script(tools() / "bbedit",
                              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> bbedit.args\n");
  }

  fs::path work() const { return root_ / "work"; }
  fs::path tools() const { return root_ / "tools"; }
  fs::path bin() const { return root_ / "bin"; }

  void put(const std::string& name, const std::string& content) const {
    testsupport::write_file(work() / name, content);
  }
  std::string read(const std::string& name) const { return testsupport::read_file(work() / name); }
  bool exists(const std::string& name) const { return fs::exists(fs::symlink_status(work() / name)); }

  // Options (testsupport::RunOptions, MeasuredOptions or PtyOptions) for a
  // run in the folder with the stand-ins first on PATH.
  template <class Options>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved from, input only into options that take one
  Options options(std::vector<std::string> args, std::string input = "") const {
    Options o;
    o.args = std::move(args);
    if constexpr (requires { o.input; }) o.input = std::move(input);
    o.cwd = work();
    o.prepend_path = tools().string();
    return o;
  }

  // The two-file series of tests/fixtures/colmerge/worked under the stem.
  void put_worked_series(const std::string& stem = "run") const {
    const fs::path worked = fs::path(TEST_FIXTURES_DIR) / "colmerge" / "worked";
    put(stem + "0001.DAT", testsupport::read_file(worked / "run0001.DAT"));
    put(stem + "0002.DAT", testsupport::read_file(worked / "run0002.DAT"));
  }

  // The report tests/fixtures/wsspick/several_fits.OUT under the name.
  void put_report(const std::string& name = "fit.OUT") const {
    put(name, testsupport::read_file(fs::path(TEST_FIXTURES_DIR) / "wsspick" / "several_fits.OUT"));
  }

  // Every entry of the folder with what it holds (a symbolic link: "-> " and
  // its target).
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> all;
    for (const auto& entry : fs::directory_iterator(work())) {
      const std::string name = entry.path().filename().string();
      all[name] =
          entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string() : testsupport::read_file(entry.path());
    }
    return all;
  }

  // A copy of the program that every user may run.
  std::string copy_program(const std::string& program) const {
    const fs::path copy = bin() / fs::path(program).filename();
    if (!fs::exists(copy)) {
      fs::copy_file(program, copy);
      fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    }
    return copy.string();
  }

 private:
  testsupport::TempDir root_;
};

// Checks the fatal error a run ended with: status 2, the message once, the
// end of the locus line (empty for unit 0, which the locus does not name)
// and the call listing after it.
inline void expect_fatal(const testsupport::RunResult& r, const std::string& message, const std::string& locus_end) {
  EXPECT_EQ(r.exit_code, 2) << r.err;
  const auto report = testsupport::parse_fatal(r.err);
  EXPECT_EQ(report.message, message) << r.err;
  if (locus_end.empty()) {
    EXPECT_EQ(report.locus.find("(unit"), std::string::npos) << report.locus;
  } else {
    EXPECT_TRUE(report.locus.ends_with(locus_end)) << report.locus;
  }
  EXPECT_TRUE(report.listing) << r.err;
  EXPECT_EQ(testsupport::occurrences(r.err, "Runtime error: "), 1) << r.err;
}

}  // namespace testsupport
