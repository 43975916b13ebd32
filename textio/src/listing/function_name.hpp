// A function's name in a call listing: demangled from its symbol. The
// demangler takes its memory from the C allocator and gives the symbol as it
// is when that fails, so this serves when operator new has run out too.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>

#include "diagnostics/fixed_line.hpp"

namespace textio::detail {

// The C library's start-up code linked into the program, left out.
inline bool start_up(const char* symbol) { return std::strcmp(symbol, "_start") == 0; }

// Adds the demangled name (or the symbol as it is).
inline void add_function(FixedLine& line, const char* symbol) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
  line.add(status == 0 && demangled != nullptr ? demangled : symbol);
  std::free(demangled);
}

}  // namespace textio::detail
