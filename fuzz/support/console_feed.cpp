/*
 * Points descriptor 0 at a pipe preloaded with given bytes and descriptor 1 at /dev/null, so
 * console statements read fixed replies and write nowhere.
 */
#include "console_feed.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "fuzz_check.hpp"

namespace fuzz {

void feed_console(std::string_view bytes) {
  FUZZ_CHECK(bytes.size() <= kMaxConsoleFeed, "console feed too long: " + std::to_string(bytes.size()));
  int ends[2];
  FUZZ_CHECK(pipe2(ends, O_CLOEXEC) == 0, "pipe");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(ends[1], bytes.data() + done, bytes.size() - done);
    FUZZ_CHECK(n > 0, "writing the console feed");
    done += static_cast<std::size_t>(n);
  }
  // Closing the write end lets a reader hit end of file after the bytes rather than wait.
  close(ends[1]);
  FUZZ_CHECK(dup2(ends[0], 0) == 0, "dup2 onto descriptor 0");
  close(ends[0]);
}

void discard_console_output() {
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  FUZZ_CHECK(null_fd >= 0 && dup2(null_fd, 1) == 1, "/dev/null onto descriptor 1");
  close(null_fd);
}

}  // namespace fuzz
