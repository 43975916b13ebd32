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
#include <sys/resource.h>
#include <time.h>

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

// The runtime's own way to skip the write prints a note on standard error;
// a device takes the profile silently, whatever the limit.
void skip_profile_under_size_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    __llvm_profile_set_filename("/dev/null");
  }
}

// The runtime registers its write at exit once; registering it here first
// puts this check after it in the list, so the check runs before the write
// whichever static initializer runs first. The limit is looked at on the way
// out, since a process may set it itself.
[[maybe_unused]] const bool kGuarded = [] {
  name_profile_by_start_time();
  __llvm_profile_register_write_file_atexit();
  return std::atexit(skip_profile_under_size_limit) == 0;
}();

}  // namespace
