// The standard descriptors of a target that runs console statements: what
// the console reads, and where console output goes.
#pragma once

#include <cstddef>
#include <string_view>

namespace fuzz {

// Puts a fresh pipe holding exactly these bytes, then its end, on
// descriptor 0; call textio::harness::reset() after it so that unit 5 starts
// on it. At most kMaxConsoleFeed bytes (what a pipe holds without a reader).
inline constexpr std::size_t kMaxConsoleFeed = 60000;
void feed_console(std::string_view bytes);

// Sends descriptor 1 to /dev/null for the rest of the process: console
// output is not what the target checks, and libFuzzer reports on 2.
void discard_console_output();

}  // namespace fuzz
