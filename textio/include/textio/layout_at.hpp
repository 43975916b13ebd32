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

template <typename... V>
struct LayoutFor;

// Fixed when made: nothing changes the layout, the site or the mark of one
// that exists, so a layout matched when built stays the one that was matched.
struct LayoutAt {
  // A layout given at run time: its statement matches the values first.
  constexpr LayoutAt(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : layout_(l), site_{file, line}, matched_when_built_(false) {}

  constexpr const Layout& layout() const { return layout_; }
  constexpr const Site& site() const { return site_; }
  // Whether the statement's value types were matched to the layout when the
  // program was built; only LayoutFor's literal constructor says so.
  constexpr bool matched_when_built() const { return matched_when_built_; }

 private:
  template <typename... V>
  friend struct LayoutFor;

  struct Matched {};
  constexpr LayoutAt(Matched, const Layout& l, const char* file, int line)
      : layout_(l), site_{file, line}, matched_when_built_(true) {}

  const Layout layout_;
  const Site site_;
  const bool matched_when_built_;
};

// Holds its LayoutAt rather than deriving from it: clang 14 writes past, or
// fails to build, a derived object made by a consteval constructor.
template <typename... V>
struct LayoutFor {
  // A literal: parsed and matched to V... when the program is built.
  template <std::size_t N>
  consteval LayoutFor(const char (&source)[N], const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : at(LayoutAt::Matched{}, matched(Layout(source)), file, line) {}
  // A layout given at run time: matched when its statement runs.
  constexpr LayoutFor(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : at(l, file, line) {}

  constexpr operator const LayoutAt&() const { return at; }
  constexpr bool matched_when_built() const { return at.matched_when_built(); }

 private:
  // The layout itself once it fits V...; a mismatch stops the build.
  static consteval Layout matched(const Layout& layout) {
    constexpr std::array<ValueKind, sizeof...(V)> kinds{kind_of<V>()...};
    require_match(match_values(layout, kinds.size(), [&kinds](std::size_t i) { return kinds[i]; }));
    return layout;
  }

  const LayoutAt at;
};

}  // namespace textio
