// The check of a fuzz target: a broken property names itself on standard
// error and aborts, which libFuzzer reports as a crash with its input.
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] void fail_check(std::string_view what, std::string_view detail, const char* file, int line);

// The bytes in quotes, every byte outside printable ASCII as \xHH, for a
// check's detail line.
std::string shown(std::string_view bytes);

}  // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                               \
  do {                                                                              \
    if (!(condition)) ::fuzz::fail_check(#condition, (detail), __FILE__, __LINE__); \
  } while (false)
