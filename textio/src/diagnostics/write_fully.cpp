// The one loop that hands bytes to a descriptor: a write that a signal
// interrupts is retried, a partial write goes on with the rest.
#include <unistd.h>

#include <cerrno>

#include "diagnostics/write_stderr.hpp"

namespace textio::detail {

int write_fully(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace textio::detail
