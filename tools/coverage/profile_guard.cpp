// Linked into every program of the coverage build (cmake/coverage.cmake),
// never into another build. It keeps the measuring out of what the tests
// see:
// - Each process writes its profile under a name of its own: the pattern of
//   LLVM_PROFILE_FILE with its "%p" followed by the start time, so that a
//   process id used again later (by the same or another user) neither
//   overwrites an earlier profile nor meets a file it may not write.
// - A process under a file size limit writes no profile: the write at exit
//   would fail ("LLVM Profile Error" on standard error) or raise SIGXFSZ, and
//   the tests of such runs compare standard error and the way the run ended.
// - Nor does a process that may not write into the profile's folder: a test
//   that runs a program as another user, from a clone in a folder only its
//   owner may enter, would otherwise find the runtime's error on standard
//   error.
#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

// The profile runtime's own interface (compiler-rt's InstrProfiling.h).
extern "C" {
int __llvm_profile_register_write_file_atexit(void);    // NOLINT(bugprone-reserved-identifier): the runtime's name
void __llvm_profile_set_filename(const char* pattern);  // NOLINT(bugprone-reserved-identifier): the runtime's name
}

namespace {

void name_profile_by_start_time() {
  const char* pattern = std::getenv("LLVM_PROFILE_FILE");
  if (pattern == nullptr) return;
  std::string name(pattern);
  const std::size_t pid_at = name.find("%p");
  if (pid_at == std::string::npos) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  name.insert(pid_at + 2, "-" + std::to_string(now.tv_sec) + "." + std::to_string(now.tv_nsec));
  __llvm_profile_set_filename(name.c_str());  // the runtime keeps a copy
}

// The folder the runtime writes the profile into, or the nearest one above
// it that exists, since the runtime makes the missing ones; empty where the
// folder's name holds a pattern that only the runtime expands.
std::string profile_folder() {
  const char* pattern = std::getenv("LLVM_PROFILE_FILE");
  if (pattern == nullptr) return {};
  std::string folder(pattern);
  const std::size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
  if (folder.find('%') != std::string::npos) return {};
  while (faccessat(AT_FDCWD, folder.c_str(), F_OK, AT_EACCESS) != 0 && errno == ENOENT) {
    const std::size_t up = folder.rfind('/');
    if (up == std::string::npos) return ".";
    folder = up == 0 ? "/" : folder.substr(0, up);
  }
  return folder;
}

bool under_size_limit() {
  rlimit limit{};
  return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// Checked with the process's effective ids, the ones the runtime's write
// goes by.
bool profile_folder_closed() {
  const std::string folder = profile_folder();
  return !folder.empty() && faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

// The runtime's own way to skip the write prints a note on standard error,
// and a write it may not make an error; a device takes the profile
// silently.
void skip_profile_it_cannot_write() {
  if (under_size_limit() || profile_folder_closed()) __llvm_profile_set_filename("/dev/null");
}

// The runtime registers its write at exit once; registering it here first
// puts this check after it in the list, so the check runs before the write
// whichever static initializer runs first. The limit and the folder are
// looked at on the way out, since a process may set the limit or change its
// user itself.
[[maybe_unused]] const bool kGuarded = [] {
  name_profile_by_start_time();
  __llvm_profile_register_write_file_atexit();
  return std::atexit(skip_profile_it_cannot_write) == 0;
}();

}  // namespace
