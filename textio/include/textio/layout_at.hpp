// The layout a statement is given, with the place of the statement for the
// locus of a failure: LayoutAt for layouts parsed at run time, LayoutFor for
// layouts written as literals, which are matched to the statement's value
// types when the program is built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "textio/layout.hpp"
#include "textio/site.hpp"
#include "textio/value_match.hpp"

namespace textio {

template <typename... V>
struct LayoutFor;

// How a statement goes through its layout, chosen when the layout is made:
// item by item, or, for one A item without a width, a whole record moved as
// it stands.
enum class LayoutPath : std::uint8_t { items, whole_text };

constexpr LayoutPath path_of(const Layout& layout) {
  const bool whole_text = layout.size() == 1 && layout[0].kind == ItemKind::text && !layout[0].has_width();
  return whole_text ? LayoutPath::whole_text : LayoutPath::items;
}

// Fixed when made: nothing changes the layout, the site or the mark of one
// that exists, so a layout matched when built stays the one that was matched.
struct LayoutAt {
  // A layout given at run time: its statement matches the values first.
  constexpr LayoutAt(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : layout_(l), site_{file, line}, matched_when_built_(false), path_(path_of(l)) {}

  constexpr const Layout& layout() const { return layout_; }
  constexpr const Site& site() const { return site_; }
  constexpr LayoutPath path() const { return path_; }
  // Whether the statement's value types were matched to the layout when the
  // program was built; only LayoutFor's literal constructor says so.
  constexpr bool matched_when_built() const { return matched_when_built_; }

 private:
  template <typename... V>
  friend struct LayoutFor;

  struct Matched {};
  constexpr LayoutAt(Matched, const Layout& l, const char* file, int line)
      : layout_(l), site_{file, line}, matched_when_built_(true), path_(path_of(l)) {}
  // The same layout at another statement, whose place it takes.
  struct Moved {};
  constexpr LayoutAt(Moved, const LayoutAt& made, const char* file, int line)
      : layout_(made.layout_), site_{file, line}, matched_when_built_(made.matched_when_built_), path_(made.path_) {}

  const Layout layout_;
  const Site site_;
  const bool matched_when_built_;
  const LayoutPath path_;
};

// Holds its LayoutAt rather than deriving from it: clang 14 writes past, or
// fails to build, a derived object made by a consteval constructor.
template <typename... V>
struct LayoutFor {
  // A literal: parsed and matched to V... when the program is built.
  template <std::size_t N>
  consteval LayoutFor(const char (&source)[N], const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : at_(LayoutAt::Matched{}, matched(Layout(source)), file, line) {}
  // A layout given at run time: matched when its statement runs.
  constexpr LayoutFor(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : at_(l, file, line) {}
  // A layout made ahead of its statement and given to it: the statements
  // take their layouts by value, so this copy is made where the statement
  // stands, and that place is the locus of a failure.
  constexpr LayoutFor(const LayoutFor& made, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : at_(LayoutAt::Moved{}, made.at_, file, line) {}
  LayoutFor& operator=(const LayoutFor&) = delete;

  constexpr operator const LayoutAt&() const { return at_; }
  constexpr bool matched_when_built() const { return at_.matched_when_built(); }

 private:
  // The layout itself once it fits V...; a mismatch stops the build.
  static consteval Layout matched(const Layout& layout) {
    constexpr std::array<ValueKind, sizeof...(V)> kKinds{kind_of<V>()...};
    require_match(match_values(layout, kKinds.size(), [&kKinds](std::size_t i) { return kKinds[i]; }));
    return layout;
  }

  const LayoutAt at_;
};

}  // namespace textio
