// Whether a statement's values (or destinations) fit its layout: one per
// data item, in order, each of the item's kind: a text for A, a 32-bit
// integer for I, a single-precision real for G and F. The same rule serves a
// literal layout, matched to its value types when the program is built, and
// a layout parsed at run time, matched when its statement runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "textio/layout.hpp"
#include "textio/value_kinds.hpp"

namespace textio {

enum class Mismatch : std::uint8_t { none, more_items, more_values, needs_text, needs_integer, needs_real };

// How count values stand against the layout; kind_at(i) is the kind of
// value i.
template <typename KindAt>
constexpr Mismatch match_values(const Layout& layout, std::size_t count, KindAt kind_at) {
  std::size_t next = 0;
  for (const Item& item : layout) {
    if (!item.takes_value()) continue;
    if (next == count) return Mismatch::more_items;
    const ValueKind kind = kind_at(next++);
    if (item.kind == ItemKind::text && kind != ValueKind::text) return Mismatch::needs_text;
    if (item.kind == ItemKind::integer && kind != ValueKind::integer) return Mismatch::needs_integer;
    if (item.kind == ItemKind::real && kind != ValueKind::real) return Mismatch::needs_real;
  }
  return next == count ? Mismatch::none : Mismatch::more_values;
}

// The same for the values of a statement (Value or Destination, each with
// its kind).
template <typename T>
constexpr bool values_match(const Layout& layout, std::span<const T> values) {
  return match_values(layout, values.size(), [values](std::size_t i) { return values[i].kind; }) == Mismatch::none;
}

// Stops the build at a mismatch. The compiler shows the line of the throw,
// so each text stands on a line of its own.
consteval void require_match(Mismatch mismatch) {
  switch (mismatch) {
    case Mismatch::none:
      return;
    case Mismatch::more_items:
      throw "layout has more value items than values";
    case Mismatch::more_values:
      throw "layout has fewer value items than values";
    case Mismatch::needs_text:
      throw "an A item needs a text value";
    case Mismatch::needs_integer:
      throw "an I item needs an integer value (std::int32_t)";
    case Mismatch::needs_real:
      throw "a G or F item needs a float value";
  }
}

}  // namespace textio
