// What some tests need that only Linux gives them: a pseudo-terminal from
// forkpty() (declared in <pty.h> there), /proc, /dev/full, setpriv, and an
// address-space limit the kernel enforces. Elsewhere those tests skip and
// say what they need; on Linux they run.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include "required_tool.hpp"

#if defined(__linux__)
#define SKIP_UNLESS_LINUX(need) static_cast<void>(0)
#else
#define SKIP_UNLESS_LINUX(need) GTEST_SKIP() << "needs " << (need) << ", which these tests find only on Linux"
#endif

// When the tests run as root, who may write anywhere, sets var to setpriv's
// path, to run the programs as an unprivileged user; leaves the test when
// setpriv is missing (failed in CI, skipped elsewhere). Otherwise var stays
// empty.
#define SETPRIV_WHEN_ROOT(var)                                                                \
  if (geteuid() == 0) {                                                                       \
    SKIP_UNLESS_LINUX("setpriv, to run as an unprivileged user");                             \
    (var) = testsupport::find_tool("setpriv");                                                \
    if ((var).empty()) {                                                                      \
      if (testsupport::in_ci()) FAIL() << "setpriv is needed to run as an unprivileged user"; \
      GTEST_SKIP() << "setpriv is not installed";                                             \
    }                                                                                         \
  }

namespace testsupport {

#if defined(__linux__)
inline constexpr bool kOnLinux = true;
#else
inline constexpr bool kOnLinux = false;
#endif

// forkpty(): a child on a new pseudo-terminal, *terminal its other end.
// Throws where the system is not Linux.
pid_t fork_on_terminal(int* terminal);

}  // namespace testsupport
