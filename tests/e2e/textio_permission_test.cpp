// Opening files without every permission, run as an unprivileged user (root
// would open a read-only file for writing): the read-write, read-only and
// write-only attempts, and the errors of a unit that got only one of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "linux_only.hpp"
#include "required_tool.hpp"
#include "script_run.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::parse_fatal;
using testsupport::read_file;
using testsupport::TempDir;

// Fixture that gives each test a temp folder every user may use, with an executable copy of the
// driver in it, and runs that copy there with the folder as working directory. setpriv_ stays
// empty unless SETPRIV_WHEN_ROOT fills it, and run uses it to drop to user and group 65534.
class Permissions : public ::testing::Test {
 protected:
  void SetUp() override {
    SETPRIV_WHEN_ROOT(setpriv_);
    // A folder everybody may use, with its own copy of the driver.
    fs::permissions(dir.path(), fs::perms::all);
    // The copy gets read and execute bits for group and others, so a user other than its owner can
    // start it.
    driver_ = dir / "textio_script";
    fs::copy_file(DRIVER_textio_script, driver_);
    fs::permissions(driver_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  }

  // The driver as user and group 65534 (nobody) when the test runs as root.
  testsupport::RunResult run(const std::vector<std::string>& ops) {
    testsupport::RunOptions options;
    options.cwd = dir.path();
    // With no setpriv the driver runs as the current user, and ops are its arguments.
    if (setpriv_.empty()) {
      options.args = ops;
      return testsupport::run_process(driver_, options);
    }
    // setpriv takes its own options first, then the driver's path; ops follow and reach the driver
    // as its arguments. For example, {"open","10","ro.txt","old"} becomes setpriv --reuid=65534
    // --regid=65534 --clear-groups <driver> open 10 ro.txt old.
    options.args = {"--reuid=65534", "--regid=65534", "--clear-groups", driver_.string()};
    options.args.insert(options.args.end(), ops.begin(), ops.end());
    return testsupport::run_process(setpriv_, options);
  }

  // The content is written before the mode is set, so it can be written even when the mode leaves
  // no write permission.
  void make_file(const std::string& name, const std::string& content, fs::perms mode) {
    testsupport::write_file(dir / name, content);
    fs::permissions(dir / name, mode);
  }

  // Every name a case uses is relative to this folder, since run sets it as the working directory.
  TempDir dir;

 private:
  std::string setpriv_;
  fs::path driver_;
};

constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto kWriteOnly = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
constexpr auto kReadWrite = kReadOnly | kWriteOnly;

TEST_F(Permissions, OpenAttempts) {
  // The locked folder can be read and searched but not written, so its read-only file still opens
  // for reading while no new file can be created in it.
  fs::create_directory(dir / "locked");
  make_file("locked/ro.txt", "locked data\n", kReadOnly);
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  // An empty message means the run must leave standard error empty; an empty file skips the
  // content check.
  struct Case {
    const char* name;
    std::vector<std::string> ops;
    int status;
    std::string out;
    std::string message;    // of the fatal error; empty for none
    std::string locus_end;  // of its locus line
    std::string file;       // what it holds afterwards
    std::string content;
  };
  const Case cases[] = {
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
  // The four files get their content and mode again before each case, so writes from an earlier
  // case are not seen.
  for (const auto& c : cases) {
    make_file("rw.txt", "old\n", kReadWrite);
    make_file("ro.txt", "data\n", kReadOnly);
    make_file("wo.txt", "old content\n", kWriteOnly);
    make_file("none.txt", "secret\n", fs::perms::none);
    const auto r = run(c.ops);
    EXPECT_EQ(r.exit_code, c.status) << c.name << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.name;
    if (c.message.empty()) {
      EXPECT_EQ(r.err, "") << c.name;
    } else {
      // Only the end of the locus is compared, for example " (unit 10, file 'ro.txt')".
      const auto report = parse_fatal(r.err);
      EXPECT_EQ(report.message, c.message) << c.name;
      EXPECT_TRUE(report.locus.ends_with(c.locus_end)) << c.name << ": " << report.locus;
    }
    if (!c.file.empty()) {
      EXPECT_EQ(read_file(dir / c.file), c.content) << c.name;
    }
  }
  // The failed open with status unknown must not have created the file, even after every case has
  // run.
  EXPECT_FALSE(fs::exists(dir / "locked/new.txt"));
}

}  // namespace
