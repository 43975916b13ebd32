// Claims on working files. Each claimed name of a folder has a lock file in
// the user's own lock folder (lock_folder.hpp, lock_files.hpp). A claim is
// an exclusive flock() on that file, so it ends with the process however that
// ends. At the run's end the lock files are removed while still held; a run
// that was waiting for one then finds that its path names another file, or
// none, and opens it again. Lock files left by runs that were killed are
// swept by the next claim (sweep.hpp). Locks are taken in sorted order, so
// that two runs never each hold one and wait for the other.
#include "textio/working_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "claim/file_locks.hpp"
#include "claim/lock_files.hpp"
#include "claim/lock_folder.hpp"
#include "claim/names_ignore_case.hpp"
#include "claim/sweep.hpp"
#include "textio/files.hpp"
#include "textio/units.hpp"
#include "unit/stream.hpp"
#include "unit/unit.hpp"

namespace textio::detail {
namespace {

struct Claim {
  std::string lock_name;  // in the lock folder
  int fd = -1;
};

// The claims held, and the lock folder they are in (-1 while none is held).
struct Claims {
  int folder = -1;
  std::vector<Claim> held;
};
Claims& claims() {
  static Claims all;
  return all;
}

// What came of trying to lock a lock file opened by its name.
enum class Attempt { locked, renamed, failed };

// Takes the lock of the file open on fd, first saying once that the run
// waits when another run holds it. A sweep holds each file it looks at for a
// moment, and holds the lock folder's own lock while it runs: a file found
// held is looked at again under the folder's shared lock, when no sweep runs,
// and the run waits only for a file that its name still names.
template <class SayWaiting>
Attempt lock_named(int folder, const std::string& name, int fd, SayWaiting& say_waiting) {
  int error = lock_exclusive(fd, false);
  bool same = false;
  if (error == EWOULDBLOCK) {
    // Where the lock folder cannot be locked, no sweep runs either.
    const bool looking = lock_shared(folder) == 0;
    error = still_named(folder, name, fd, same);
    if (error == 0 && same) error = lock_exclusive(fd, false);
    if (looking) unlock(folder);
    if (error == 0 && !same) return Attempt::renamed;
    if (error == EWOULDBLOCK) {
      say_waiting();
      error = lock_exclusive(fd, true);
    }
  }
  if (error == 0) error = still_named(folder, name, fd, same);
  if (error != 0) return Attempt::failed;
  return same ? Attempt::locked : Attempt::renamed;
}

// Opens the lock file and takes its lock. The descriptor, or -1 when the
// lock cannot be had for a reason other than a run that holds it.
template <class SayWaiting>
int take_lock(int folder, const std::string& name, SayWaiting& say_waiting) {
  for (;;) {
    const int fd = openat(folder, name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    const Attempt attempt = lock_named(folder, name, fd, say_waiting);
    if (attempt == Attempt::locked) return fd;
    close(fd);
    // The run that held it removed it at its end, or a sweep did: the path
    // names another lock file now, or none.
    if (attempt == Attempt::failed) return -1;
  }
}

// Removes the lock files of the claims from `first` on, and lets go of them.
void release_from(std::size_t first) {
  Claims& all = claims();
  for (std::size_t i = first; i < all.held.size(); ++i) {
    unlinkat(all.folder, all.held[i].lock_name.c_str(), 0);
    close(all.held[i].fd);
  }
  all.held.resize(first);
  if (all.held.empty() && all.folder >= 0) {
    close(all.folder);
    all.folder = -1;
  }
}

}  // namespace

void claim_working_files(std::span<const std::string_view> names, const LayoutAt& waiting_line,
                         std::span<const Value> values, bool values_matched) {
  Claims& all = claims();
  if (all.folder < 0) all.folder = open_lock_folder();
  struct stat here {};
  if (all.folder < 0 || stat(".", &here) != 0) {
    release_from(all.held.size());
    return;
  }
  sweep_unheld_lock_files(all.folder);
  const bool fold = names_ignore_case(".");
  std::vector<std::string> wanted;
  for (const std::string_view name : names) {
    std::string lock = lock_file_name(here, system_path(name), fold);
    const bool held =
        std::any_of(all.held.begin(), all.held.end(), [&](const Claim& c) { return c.lock_name == lock; });
    if (!held) wanted.push_back(std::move(lock));
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

  bool said = false;
  auto say_waiting = [&] {
    if (said) return;
    said = true;
    write_statement(kConsoleOut, waiting_line, values, values_matched);
    // The console may be a file that writes go to in blocks: the line is
    // seen while the run waits.
    if (Unit* console = find_unit(kConsoleOut)) flush_stream(*console);
  };
  const std::size_t first = all.held.size();
  for (std::string& lock : wanted) {
    const int fd = take_lock(all.folder, lock, say_waiting);
    if (fd < 0) {
      // No claim, rather than a part of one: the run goes on as without.
      release_from(first);
      return;
    }
    all.held.push_back({std::move(lock), fd});
  }
}

void release_working_files() { release_from(0); }

}  // namespace textio::detail
