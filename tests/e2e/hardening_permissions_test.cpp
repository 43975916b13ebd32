// Files and folders without the permissions a run needs, end to end, with
// the programs run as an unprivileged user (root may write a read-only file):
// the fatal error names what failed, the status is 2, and the files keep
// what they held.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "hardening_support.hpp"
#include "linux_only.hpp"
#include "required_tool.hpp"

namespace {

using namespace testsupport;

// Read bits for owner, group and others and no write bit; lock gives it to a file that the program
// must fail to write.
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// Write bits only, with no read bit, so a series file given this mode can be opened but not read
// from.
constexpr auto kWriteOnly = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
// Read and search bits for all and no write bit: files in the folder can still be found and read,
// but none can be created there, so opening a new All_run.txt or temp.OUT fails with Permission
// denied.
constexpr auto kLockedFolder = kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// One permission failure: prepare changes the scene before the run, message and locus_end go to
// expect_fatal, out_end must end standard output, and file, when not empty, must still hold the
// marker text afterwards.
struct Case {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  void (*prepare)(const Scene&);
  std::string message;
  std::string locus_end;  // "" for unit 0, which the locus does not name
  std::string out_end;    // how the console output ends
  std::string file;       // a file that keeps its content, if any
};

// The marker is written before the mode changes, so the file holds a known text that the test
// compares after the run.
void lock(const Scene& scene, const std::string& name, fs::perms mode) {
  scene.put(name, "held before\n");
  fs::permissions(scene.work() / name, mode);
}

TEST(HardeningPermissions, UnwritableAndUnreadableFilesEndTheRunWithStatus2) {
  std::string setpriv;
  // setpriv stays empty unless the macro fills it; when filled, the program is started through
  // that tool as an unprivileged user.
  SETPRIV_WHEN_ROOT(setpriv);
  const std::string first_input = input_line(1, "run0001.DAT") + "\n";
  // wsspick's column header, which ends the console when the run fails before any fit line is
  // printed.
  const std::string header = "           n             WSS       Best WSS\n";
  const Case cases[] = {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.put_worked_series();
    scene.put_report();
    // prepare runs after the series and report are placed, so lock may replace one of them
    // (fit.OUT, run0002.DAT) with the marker.
    c.prepare(scene);
    const std::string program = scene.copy_program(c.program);
    auto options = scene.options<testsupport::RunOptions>(c.args, "0\n");
    // The tool's arguments become the identity switches, then the copied program, then the case's
    // own arguments.
    if (!setpriv.empty()) {
      // User and group 65534 (nobody), with no other group.
      options.args = {"--reuid=65534", "--regid=65534", "--clear-groups", program};
      options.args.insert(options.args.end(), c.args.begin(), c.args.end());
    }

    const auto r = testsupport::run_process(setpriv.empty() ? program : setpriv, options);

    expect_fatal(r, c.message, c.locus_end);
    EXPECT_TRUE(r.out.ends_with(c.out_end)) << r.out;
    // The folder is reopened first, and the file then gets owner read back, because a file locked
    // with no permission or write-only could not otherwise be read for the comparison.
    fs::permissions(scene.work(), fs::perms::all);
    if (!c.file.empty()) {
      fs::permissions(scene.work() / c.file, fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(scene.read(c.file), "held before\n");
    }
    // No case may get far enough to write the table's copy or wsspick's excerpt of the best fit.
    EXPECT_FALSE(scene.exists("All_run.csv"));
    EXPECT_FALSE(scene.exists("BEST.OUT"));
  }
}

}  // namespace
