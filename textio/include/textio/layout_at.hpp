// The layout a statement is given, with the place of the statement for the
// locus of a failure: LayoutAt for layouts parsed at run time, LayoutFor for
// layouts written as literals, which are matched to the statement's value
// types when the program is built.
#pragma once

#include <array>
#include <cstddef>

#include "textio/layout.hpp"
#include "textio/site.hpp"
#include "textio/value_match.hpp"

namespace textio {

struct LayoutAt {
  Layout layout;
  Site site;
  bool matched_when_built = false;  // set only by LayoutFor's literal form

  constexpr LayoutAt(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : layout(l), site{file, line} {}
};

// Holds its LayoutAt rather than deriving from it: clang 14 writes past, or
// fails to build, a derived object made by a consteval constructor.
template <typename... V>
struct LayoutFor {
  LayoutAt at;

  template <std::size_t N>
  consteval LayoutFor(const char (&source)[N], const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : at(Layout(source), file, line) {
    constexpr std::array<ValueKind, sizeof...(V)> kinds{kind_of<V>()...};
    require_match(match_values(at.layout, kinds.size(), [&kinds](std::size_t i) { return kinds[i]; }));
    at.matched_when_built = true;
  }
  constexpr LayoutFor(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : at(l, file, line) {}

  constexpr operator const LayoutAt&() const { return at; }
};

}  // namespace textio
