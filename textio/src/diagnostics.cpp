// Writing diagnostics straight to descriptor 2.
#include <unistd.h>

#include <cerrno>

#include "unit.hpp"

namespace textio::detail {

void write_stderr(std::string_view text) {
  write_due_for_stderr();
  const char* data = text.data();
  std::size_t size = text.size();
  while (size > 0) {
    ssize_t n = ::write(2, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // nowhere left to report to
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace textio::detail
