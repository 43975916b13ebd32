// A function's name in a call listing: demangled from its symbol, with the
// standard library's longest type names in the short forms people write.
// The demangler takes its memory from the C allocator and gives the symbol
// as it is when that fails; the short forms are made in place. So this
// serves when operator new has run out too.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "diagnostics/fixed_line.hpp"

namespace textio::detail {

// The C library's start-up code linked into the program, left out.
inline bool is_entry_symbol(const char* symbol) { return std::strcmp(symbol, "_start") == 0; }

// Replaces every from in the NUL-terminated name by the shorter to, in
// place.
inline void shorten_in_place(char* name, std::string_view from, std::string_view to) {
  char* write = name;
  for (const char* read = name; *read != '\0';) {
    if (std::strncmp(read, from.data(), from.size()) == 0) {
      std::memcpy(write, to.data(), to.size());
      write += to.size();
      read += from.size();
    } else {
      *write++ = *read++;
    }
  }
  *write = '\0';
}

// The standard library's names as people write them, in this order: the
// libraries' inline namespaces go first, so that the type names that follow
// are the same in every build.
inline void shorten_standard_names(char* name) {
  shorten_in_place(name, "std::__1::", "std::");
  shorten_in_place(name, "std::__cxx11::", "std::");
  shorten_in_place(name, "std::basic_string_view<char, std::char_traits<char> >", "std::string_view");
  shorten_in_place(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
}

// Adds the demangled name, shortened (or the symbol as it is).
inline void add_function(FixedLine& line, const char* symbol) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
  if (status == 0 && demangled != nullptr) {
    shorten_standard_names(demangled);
    line.add(demangled);
  } else {
    line.add(symbol);
  }
  std::free(demangled);
}

}  // namespace textio::detail
