// Files and folders without the permissions a run needs, run as an
// unprivileged user (root may read and write any file): opening with each
// kind of access through the textio driver, and the whole programs, where
// the fatal error names what failed, the status is 2, and the files keep
// what they held.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "linux_only.hpp"
#include "required_tool.hpp"
#include "scratch_scene.hpp"
#include "script_run.hpp"

namespace {

using namespace testsupport;

constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto kWriteOnly = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
constexpr auto kReadWrite = kReadOnly | kWriteOnly;
constexpr auto kLockedFolder = kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

class Permissions : public ::testing::Test {
 protected:
  void SetUp() override { SETPRIV_WHEN_ROOT(setpriv_); }

  // The program as user and group 65534 (nobody), with no other group, when
  // the test runs as root; the program must be one every user may run.
  testsupport::RunResult run_unprivileged(const std::string& program, testsupport::RunOptions options) const {
    if (setpriv_.empty()) return testsupport::run_process(program, options);
    std::vector<std::string> args = {"--reuid=65534", "--regid=65534", "--clear-groups", program};
    args.insert(args.end(), options.args.begin(), options.args.end());
    options.args = std::move(args);
    return testsupport::run_process(setpriv_, options);
  }

 private:
  std::string setpriv_;
};

// A file of dir with its content and mode.
void make_file(const TempDir& dir, const std::string& name, const std::string& content, fs::perms mode) {
  testsupport::write_file(dir / name, content);
  fs::permissions(dir / name, mode);
}

struct OpenCase {
  const char* name;
  std::vector<std::string> ops;
  int status;
  std::string out;
  std::string message;    // of the fatal error; empty for none
  std::string locus_end;  // of its locus line
  std::string file;       // what it holds afterwards
  std::string content;
};

// clang-format off
const OpenCase kOpenCases[] = {
    {"read-write",
     {"open", "10", "rw.txt", "old", "whole", "10", "close", "10", "open", "10", "rw.txt", "old", "write", "10", "(a)",
      "t:new"},
     0, "w [old]\n", "", "", "rw.txt", "new\n"},
    {"read-only reads", {"open", "10", "ro.txt", "unknown", "whole", "10", "whole", "10"}, 0, "w [data]\neof\n", "", "",
     "ro.txt", "data\n"},
    {"read-only in a locked folder", {"open", "10", "locked/ro.txt", "old", "whole", "10"}, 0, "w [locked data]\n", "",
     "", "locked/ro.txt", "locked data\n"},
    {"read-only cannot write", {"open", "10", "ro.txt", "old", "whole", "10", "write", "10", "(a)", "t:x"}, 2,
     "w [data]\n", "Cannot write to file opened for READ", " (unit 10, file 'ro.txt')", "ro.txt", "data\n"},
    {"write-only writes", {"open", "10", "wo.txt", "old", "write", "10", "(a)", "t:new", "close", "10"}, 0, "", "", "",
     "wo.txt", "new\n"},
    {"write-only cannot read", {"open", "10", "wo.txt", "unknown", "read", "10", "(a)", "t4"}, 2, "",
     "Cannot read from file opened for WRITE", " (unit 10, file 'wo.txt')", "wo.txt", "old content\n"},
    {"no permission at all", {"open", "10", "none.txt", "old"}, 2, "", "Cannot open file 'none.txt': Permission denied",
     " (unit 10)", "none.txt", "secret\n"},
    {"no new file in a locked folder", {"open", "10", "locked/new.txt", "unknown"}, 2, "",
     "Cannot open file 'locked/new.txt': Permission denied", " (unit 10)", "", ""},
};
// clang-format on

// The read-write, read-only and write-only attempts of an open, and the
// errors of a unit that got only one of them.
TEST_F(Permissions, OpenAttempts) {
  // A folder everybody may use, with its own copy of the driver.
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);
  const fs::path driver = dir / "textio_script";
  fs::copy_file(DRIVER_textio_script, driver);
  fs::permissions(driver, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);

  fs::create_directory(dir / "locked");
  make_file(dir, "locked/ro.txt", "locked data\n", kReadOnly);
  fs::permissions(dir / "locked", kLockedFolder);

  for (const auto& c : kOpenCases) {
    make_file(dir, "rw.txt", "old\n", kReadWrite);
    make_file(dir, "ro.txt", "data\n", kReadOnly);
    make_file(dir, "wo.txt", "old content\n", kWriteOnly);
    make_file(dir, "none.txt", "secret\n", fs::perms::none);
    testsupport::RunOptions options;
    options.cwd = dir.path();
    options.args = c.ops;
    const auto r = run_unprivileged(driver.string(), options);
    EXPECT_EQ(r.exit_code, c.status) << c.name << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.name;
    if (c.message.empty()) {
      EXPECT_EQ(r.err, "") << c.name;
    } else {
      const auto report = parse_fatal(r.err);
      EXPECT_EQ(report.message, c.message) << c.name;
      EXPECT_TRUE(report.locus.ends_with(c.locus_end)) << c.name << ": " << report.locus;
    }
    if (!c.file.empty()) {
      EXPECT_EQ(read_file(dir / c.file), c.content) << c.name;
    }
  }
  EXPECT_FALSE(fs::exists(dir / "locked/new.txt"));
}

struct ProgramCase {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  void (*prepare)(const Scene&);
  std::string message;
  std::string locus_end;  // "" for unit 0, which the locus does not name
  std::string out_end;    // how the console output ends
  std::string file;       // a file that keeps its content, if any
};

void lock(const Scene& scene, const std::string& name, fs::perms mode) {
  scene.put(name, "held before\n");
  fs::permissions(scene.work() / name, mode);
}

TEST_F(Permissions, UnwritableAndUnreadableFilesEndTheRunWithStatus2) {
  const std::string first_input = input_line(1, "run0001.DAT") + "\n";
  const std::string header = "           n             WSS       Best WSS\n";
  // clang-format off
  const ProgramCase cases[] = {
      {"table without write permission", PROGRAM_colmerge, {"run0001.DAT", "2"},
       [](const Scene& s) { lock(s, "All_run.txt", kReadOnly); }, "Cannot write to file opened for READ",
       " (unit 11, file 'All_run.txt')", first_input, "All_run.txt"},
      {"colmerge in a folder without write permission", PROGRAM_colmerge, {"run0001.DAT", "2"},
       [](const Scene& s) { fs::permissions(s.work(), kLockedFolder); },
       "Cannot open file 'All_run.txt': Permission denied", " (unit 11)", kColmergeBannerLine + "\n\n", ""},
      {"series file without read permission", PROGRAM_colmerge, {"run0001.DAT", "2"},
       [](const Scene& s) { lock(s, "run0002.DAT", kWriteOnly); }, "Cannot read from file opened for WRITE",
       " (unit 10, file 'run0002.DAT')", input_line(2, "run0002.DAT") + "\n", "run0002.DAT"},
      {"series file without any permission", PROGRAM_colmerge, {"run0001.DAT", "2"},
       [](const Scene& s) { lock(s, "run0002.DAT", fs::perms::none); },
       "Cannot open file 'run0002.DAT': Permission denied", " (unit 10)", input_line(2, "run0002.DAT") + "\n",
       "run0002.DAT"},
      {"temp.OUT without write permission", PROGRAM_wsspick, {"fit", "5"},
       [](const Scene& s) { lock(s, "temp.OUT", kReadOnly); }, "Cannot write to file opened for READ",
       " (unit 11, file 'temp.OUT')", header, "temp.OUT"},
      {"wsspickP.OUT without write permission", PROGRAM_wsspick, {"fit", "5"},
       [](const Scene& s) { lock(s, "wsspickP.OUT", kReadOnly); }, "Cannot write to file opened for READ", "",
       kReportFitLines[1] + "\n", "wsspickP.OUT"},
      {"wsspick in a folder without write permission", PROGRAM_wsspick, {"fit", "5"},
       [](const Scene& s) { fs::permissions(s.work(), kLockedFolder); },
       "Cannot open file 'temp.OUT': Permission denied", " (unit 11)", header, ""},
      {"report without any permission", PROGRAM_wsspick, {"fit", "5"},
       [](const Scene& s) { lock(s, "fit.OUT", fs::perms::none); }, "Cannot open file 'fit.OUT': Permission denied",
       " (unit 10)", header, "fit.OUT"},
  };
  // clang-format on
  for (const ProgramCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.put_worked_series();
    scene.put_report();
    c.prepare(scene);

    const auto r =
        run_unprivileged(scene.copy_program(c.program), scene.options<testsupport::RunOptions>(c.args, "0\n"));

    expect_fatal(r, c.message, c.locus_end);
    EXPECT_TRUE(r.out.ends_with(c.out_end)) << r.out;
    fs::permissions(scene.work(), fs::perms::all);
    if (!c.file.empty()) {
      fs::permissions(scene.work() / c.file, fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(scene.read(c.file), "held before\n");
    }
    EXPECT_FALSE(scene.exists("All_run.csv"));
    EXPECT_FALSE(scene.exists("BEST.OUT"));
  }
}

}  // namespace
