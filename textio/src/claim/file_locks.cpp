/*
 * Wraps flock() so that a call cut short by a signal is tried again. Where LOCK_EX is undefined,
 * each lock call reports ENOTSUP and unlock does nothing.
 */
#include "claim/file_locks.hpp"

#if __has_include(<sys/file.h>)
#include <sys/file.h>
#endif

#include <cerrno>

namespace textio::detail {

#if defined(LOCK_EX)
namespace {

int lock(int fd, int how) {
  while (flock(fd, how) != 0) {
    // Any failure other than EINTR ends the attempt with its errno.
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

int lock_exclusive(int fd, bool wait) { return lock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB); }
int lock_shared(int fd) { return lock(fd, LOCK_SH); }
// A failed unlock is dropped.
void unlock(int fd) { static_cast<void>(lock(fd, LOCK_UN)); }
#else
int lock_exclusive(int, bool) { return ENOTSUP; }
int lock_shared(int) { return ENOTSUP; }
void unlock(int) {}
#endif

}  // namespace textio::detail
