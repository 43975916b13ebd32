// Whole-file locks on descriptors, as flock() gives them: they belong to the
// open file, so they end with the process however it ends. Where the system
// has no flock() every call fails with ENOTSUP, and nothing is locked.
#pragma once

namespace textio::detail {

// The exclusive lock on fd: 0, or the errno of the failure (EWOULDBLOCK when
// another holds a lock on the file and wait is false).
int lock_exclusive(int fd, bool wait);
// A shared lock on fd, waiting while another holds the exclusive one: 0 or
// the errno of the failure.
int lock_shared(int fd);
void unlock(int fd);

}  // namespace textio::detail
