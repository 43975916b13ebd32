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

  constexpr LayoutAt(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : layout(l), site{file, line} {}
};

// A layout for values (or destinations) of the types V, in order. A literal
// is parsed and matched to V when the program is built: a value of the wrong
// kind, or one too many or too few, does not build. A literal at a call is
// still built at each call, so a loop that writes many values keeps it in a
// static constexpr LayoutFor (its place is then where that constant stands).
// A layout parsed at run time is matched when its statement runs.
template <typename... V>
struct LayoutFor : LayoutAt {
  bool matched_when_built = false;

  template <std::size_t N>
  consteval LayoutFor(const char (&source)[N], const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : LayoutAt(Layout(source), file, line), matched_when_built(true) {
    constexpr std::array<ValueKind, sizeof...(V)> kinds{kind_of<V>()...};
    require_match(match_values(layout, kinds.size(), [&kinds](std::size_t i) { return kinds[i]; }));
  }
  constexpr LayoutFor(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : LayoutAt(l, file, line) {}
};

}  // namespace textio
