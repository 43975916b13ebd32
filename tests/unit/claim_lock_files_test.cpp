// The claim's parts on their own: the names of lock files, with names folded
// where a folder's names ignore case; the folder the lock folder is made in;
// and the sweep of lock files that no one holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "claim/lock_files.hpp"
#include "claim/lock_folder.hpp"
#include "claim/sweep.hpp"
#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using textio::detail::is_lock_file_name;
using textio::detail::lock_file_name;
using textio::detail::lock_folder_parent;
using textio::detail::sweep_unheld_lock_files;

TEST(ClaimLockFiles, AreNamedByTheFolderAndTheNameInHexWithASCIILettersFoldedWhereCaseIsIgnored) {
  struct stat folder {};
  folder.st_dev = 0xfe00;
  folder.st_ino = 0xa72313;
  struct Case {
    std::string name;
    bool names_ignore_case;
    std::string lock;
  };
  const Case cases[] = {
      {"BEST.OUT", false, "fe00-a72313-424553542e4f5554"},
      {"BEST.OUT", true, "fe00-a72313-626573742e6f7574"},
      {"All_Run.txt", true, "fe00-a72313-616c6c5f72756e2e747874"},
      {"All_run.txt", true, "fe00-a72313-616c6c5f72756e2e747874"},
      {"All_run.txt", false, "fe00-a72313-416c6c5f72756e2e747874"},
      // Only A to Z fold: the letters around them, digits, and the bytes of
      // letters beyond ASCII (here Ä, then ä) stay as they are.
      {"@[`{Z09", true, "fe00-a72313-405b607b7a3039"},
      {"\xC3\x84", true, "fe00-a72313-c384"},
      {"\xC3\xA4", true, "fe00-a72313-c3a4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (c.names_ignore_case ? ", case ignored" : ""));
    EXPECT_EQ(lock_file_name(folder, c.name, c.names_ignore_case), c.lock);
    EXPECT_TRUE(is_lock_file_name(c.lock));
  }
}

TEST(ClaimLockFiles, OnlyNamesOfTheirFormAreLockFiles) {
  const std::set<std::string> lock_files = {"fe00-a72313-424553542e4f5554", "0-0-00", "1-2-3132"};
  const std::set<std::string> others = {"",          "notes.txt", "fe00-a72313",   "fe00-a72313-",
                                        "fe00--41",  "-1-41",     "fe00-a72313-4", "fe00-a72313-4G",
                                        "FE00-1-41", "1-2-41-42", "1-2-41.tmp",    "."};
  for (const std::string& name : lock_files) EXPECT_TRUE(is_lock_file_name(name)) << name;
  for (const std::string& name : others) EXPECT_FALSE(is_lock_file_name(name)) << name;
}

TEST(ClaimLockFolder, IsUnderTheUsersOwnTemporaryFolderElseAnAbsoluteTmpdirElseTmp) {
  struct Case {
    const char* temp_dir;  // null: unset
    std::string user_temp;
    std::string parent;
  };
  const Case cases[] = {
      {nullptr, "", "/tmp"},
      {"", "", "/tmp"},
      {"/var/scratch", "", "/var/scratch"},
      {"/", "", "/"},
      // Relative: it would name a folder among the data of the run's folder.
      {".", "", "/tmp"},
      {"tmp", "", "/tmp"},
      {"./tmp", "", "/tmp"},
      {"../tmp", "", "/tmp"},
      {"~/tmp", "", "/tmp"},
      // The user's own folder, whatever $TMPDIR says.
      {nullptr, "/var/folders/xy/abc/T/", "/var/folders/xy/abc/T/"},
      {"/var/scratch", "/var/folders/xy/abc/T/", "/var/folders/xy/abc/T/"},
      {"tmp", "/var/folders/xy/abc/T/", "/var/folders/xy/abc/T/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("TMPDIR=") + (c.temp_dir != nullptr ? c.temp_dir : "(unset)") + ", user's folder " +
                 c.user_temp);
    EXPECT_EQ(lock_folder_parent(c.temp_dir, c.user_temp), c.parent);
  }
}

// A lock folder of the test's own, open as a run opens it.
class LockFolder {
 public:
  LockFolder() {
    fs::permissions(root_.path(), fs::perms::owner_all);
    fd_ = open(root_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(fd_, 0);
  }
  ~LockFolder() { close(fd_); }
  LockFolder(const LockFolder&) = delete;
  LockFolder& operator=(const LockFolder&) = delete;

  int fd() const { return fd_; }
  fs::path path() const { return root_.path(); }
  void make(const std::string& name) const { testsupport::write_file(root_ / name, ""); }
  // A descriptor of its own that holds the file's lock, as another run's would.
  int hold(const std::string& name) const {
    const int held = open((root_ / name).c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    return held;
  }
  std::vector<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_.path())) names.insert(entry.path().filename().string());
    return {names.begin(), names.end()};
  }

 private:
  testsupport::TempDir root_;
  int fd_ = -1;
};

TEST(ClaimSweep, RemovesTheLockFilesNoOneHoldsAndNothingElse) {
  const LockFolder locks;
  for (const std::string name : {"fe00-1-41", "fe00-2-41", "fe01-1-4243", "fe00-3-41", "notes.txt", "1-2-4"}) {
    locks.make(name);
  }
  fs::create_directory(locks.path() / "fe00-4-41");
  fs::create_symlink("fe00-1-41", locks.path() / "fe00-5-41");
  const int held = locks.hold("fe00-3-41");

  sweep_unheld_lock_files(locks.fd());
  // The held file, names of another form, and a folder stay; so does a
  // symbolic link, which a run never makes.
  EXPECT_EQ(locks.entries(), (std::vector<std::string>{"1-2-4", "fe00-3-41", "fe00-4-41", "fe00-5-41", "notes.txt"}));
  close(held);
  sweep_unheld_lock_files(locks.fd());
  EXPECT_EQ(locks.entries(), (std::vector<std::string>{"1-2-4", "fe00-4-41", "fe00-5-41", "notes.txt"}));
}

TEST(ClaimSweep, SweepsNothingWhileAnotherSweepRunsOrARunLooks) {
  const LockFolder locks;
  locks.make("fe00-1-41");
  // Another sweep holds the folder's lock; a run that looks again at a held
  // file holds it shared.
  for (const int how : {LOCK_EX, LOCK_SH}) {
    const int other = open(locks.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, how | LOCK_NB), 0);
    sweep_unheld_lock_files(locks.fd());
    EXPECT_EQ(locks.entries(), std::vector<std::string>{"fe00-1-41"});
    close(other);
  }
  sweep_unheld_lock_files(locks.fd());
  EXPECT_EQ(locks.entries(), std::vector<std::string>{});
  // The sweep lets go of the folder's lock at its end.
  const int other = open(locks.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
}

}  // namespace
