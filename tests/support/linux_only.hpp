// What some tests need that only Linux gives them: a pseudo-terminal from
// forkpty() (declared in <pty.h> there), /proc, /dev/full, setpriv, and an
// address-space limit the kernel enforces. Elsewhere those tests skip and
// say what they need; on Linux they run.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#if defined(__linux__)
#define SKIP_UNLESS_LINUX(need) static_cast<void>(0)
#else
#define SKIP_UNLESS_LINUX(need) GTEST_SKIP() << "needs " << (need) << ", which these tests find only on Linux"
#endif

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
