/*
 * Starts a child on a new pseudo-terminal through forkpty on Linux, and throws on any other
 * system.
 */
#include "linux_only.hpp"

#include <stdexcept>

#if defined(__linux__)
#include <pty.h>
#endif

namespace testsupport {

pid_t fork_on_terminal(int* terminal) {
#if defined(__linux__)
  return forkpty(terminal, nullptr, nullptr, nullptr);
#else
  (void)terminal;
  throw std::runtime_error("the pseudo-terminal tests run on Linux only");
#endif
}

}  // namespace testsupport
