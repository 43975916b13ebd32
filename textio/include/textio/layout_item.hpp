// The items a record layout is made of: literals, record ends, blanks and
// the data items that take a value.
#pragma once

#include <cstdint>

namespace textio {

// The widest number field (I, G, F) a layout may give: field editors and the
// read statement keep a whole field in a buffer of this size.
inline constexpr int kMaxFieldWidth = 64;

enum class ItemKind : std::uint8_t {
  literal,     // 'text' (a doubled quote inside stands for one quote)
  record_end,  // /
  open_end,    // $
  blanks,      // nX: n blank columns (output); skip n characters (input)
  text,        // A or Aw
  integer,     // Iw or Iw.m
  real,        // Gw.d or Fw.d
};

// Eight bytes of whole-byte fields, so that a layout written at a call is
// materialised from its compile-time parse by plain copies: a bit-field would
// make each item a read, a mask and a write.
struct Item {
  ItemKind kind{};
  bool doubled_quotes = false;  // literal holds '' pairs to collapse
  std::uint8_t digits = 0;      // m of Iw.m, d of Gw.d / Fw.d
  std::uint8_t text_len = 0;    // literal: length of its text (quotes still doubled)
  std::uint16_t width = 0;      // w, or n for nX
  std::uint16_t text_at = 0;    // literal: offset of its text in the source

  // A with a width (an A without one has width 0); I, G and F always have one.
  constexpr bool has_width() const {
    return kind == ItemKind::text ? width != 0 : kind == ItemKind::integer || kind == ItemKind::real;
  }
  constexpr bool takes_value() const {
    return kind == ItemKind::text || kind == ItemKind::integer || kind == ItemKind::real;
  }
};

static_assert(sizeof(Item) == 8);

}  // namespace textio
