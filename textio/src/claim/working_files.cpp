// Claims on working files. Each claimed name of a folder has a lock file in
// the user's own lock folder ($TMPDIR, else /tmp, then textio-claims-<uid>),
// named in hex by the folder's device and inode and the name: however the
// folder was reached, it is one folder, and nothing new appears in it. A
// claim is an exclusive flock() on that file, so it ends with the process
// however that ends. At the run's end the lock files are removed while still
// held; a run that was waiting for one then finds that its path names
// another file, or none, and opens it again. Locks are taken in sorted order,
// so that two runs never each hold one and wait for the other.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if __has_include(<sys/file.h>)
#include <sys/file.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "textio/files.hpp"
#include "textio/units.hpp"
#include "textio/working_files.hpp"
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

// The exclusive lock on fd: 0, or the errno of the failure (EWOULDBLOCK when
// another holds it and wait is false). Where the system has no flock(),
// there are no locks.
int lock_exclusive(int fd, bool wait) {
#if defined(LOCK_EX)
  while (flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
#else
  static_cast<void>(fd);
  static_cast<void>(wait);
  return ENOTSUP;
#endif
}

// The user's lock folder, opened; -1 when it cannot be made, or is not a
// folder that the user owns and no one else may use.
int open_lock_folder() {
  const char* base = std::getenv("TMPDIR");
  std::string path = base != nullptr && *base != '\0' ? base : "/tmp";
  path += "/textio-claims-";
  path += std::to_string(geteuid());
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat folder {};
  if (fstat(fd, &folder) != 0 || !S_ISDIR(folder.st_mode) || folder.st_uid != geteuid() ||
      (folder.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void add_hex(std::string& text, std::uintmax_t value) {
  char digits[2 * sizeof value];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  text.append(digits, end);
}

// The lock file's name for a name claimed in the folder.
std::string lock_name(const struct stat& folder, std::string_view name) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  add_hex(text, static_cast<std::uintmax_t>(folder.st_dev));
  text += '-';
  add_hex(text, static_cast<std::uintmax_t>(folder.st_ino));
  text += '-';
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// Whether the lock folder's entry of that name is the file open on fd; a
// failure to tell is ENOENT (the entry is gone) or another errno.
int still_named(int folder, const std::string& name, int fd, bool& same) {
  struct stat held {};
  struct stat named {};
  if (fstat(fd, &held) != 0) return errno;
  if (fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return errno;
    same = false;
    return 0;
  }
  same = held.st_dev == named.st_dev && held.st_ino == named.st_ino;
  return 0;
}

// Opens the lock file and takes its lock, first saying once that the run
// waits when another holds it. The descriptor, or -1 when the lock cannot
// be had for another reason.
template <class SayWaiting>
int take_lock(int folder, const std::string& name, SayWaiting&& say_waiting) {
  for (;;) {
    const int fd = openat(folder, name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    int error = lock_exclusive(fd, false);
    if (error == EWOULDBLOCK) {
      say_waiting();
      error = lock_exclusive(fd, true);
    }
    bool same = false;
    if (error == 0) error = still_named(folder, name, fd, same);
    if (error == 0 && same) return fd;
    close(fd);
    // The run that held it removed it at its end: the path names another
    // lock file now, or none.
    if (error != 0) return -1;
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
  std::vector<std::string> wanted;
  for (const std::string_view name : names) {
    std::string lock = lock_name(here, system_path(name));
    const bool held = std::any_of(all.held.begin(), all.held.end(), [&](const Claim& c) { return c.lock_name == lock; });
    if (!held) wanted.push_back(std::move(lock));
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

  bool said = false;
  const auto say_waiting = [&] {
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
