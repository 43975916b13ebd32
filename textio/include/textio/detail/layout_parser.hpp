// The parsers behind Layout (textio/layout.hpp), one for each kind of item:
// each reads one item at the cursor and gives it, or nothing when the
// layout is malformed there. Usable at compile time and at run time alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "textio/layout_item.hpp"

namespace textio::detail {

// A layout's source and the position reached in it.
class LayoutCursor {
 public:
  constexpr explicit LayoutCursor(std::string_view source) : s_(source) {}

  constexpr bool at_end() const { return pos_ >= s_.size(); }
  constexpr std::size_t pos() const { return pos_; }
  constexpr char next() const { return s_[pos_]; }
  constexpr void advance(std::size_t n = 1) { pos_ += n; }
  constexpr void skip_blanks() {
    while (!at_end() && is_blank(next())) ++pos_;
  }
  // The next character, lower-cased, when it is one; '\0' at the end.
  constexpr char next_lower() const {
    return at_end() ? '\0' : (next() >= 'A' && next() <= 'Z') ? static_cast<char>(next() - 'A' + 'a') : next();
  }
  constexpr bool next_is(char c) const { return !at_end() && next() == c; }
  constexpr bool next_is_digit() const { return !at_end() && next() >= '0' && next() <= '9'; }

  // The opening parenthesis, after any blanks.
  constexpr bool opens() {
    skip_blanks();
    if (!next_is('(')) return false;
    advance();
    return true;
  }
  // The closing parenthesis at the cursor: only blanks may follow it.
  constexpr bool closes() {
    advance();
    skip_blanks();
    return at_end();
  }
  // An unsigned number of at most 9999 (blanks before it skipped); false
  // when none.
  constexpr bool number(std::uint16_t& out) {
    skip_blanks();
    if (!next_is_digit()) return false;
    unsigned v = 0;
    while (next_is_digit()) {
      v = v * 10 + static_cast<unsigned>(next() - '0');
      if (v > 9999) return false;
      advance();
    }
    out = static_cast<std::uint16_t>(v);
    return true;
  }

 private:
  static constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// 'text' or "text", the cursor on its opening quote; a doubled quote inside
// stands for one. The item keeps where its text lies in the source.
constexpr std::optional<Item> parse_literal(LayoutCursor& at) {
  const char quote = at.next();
  at.advance();
  Item item;
  item.kind = ItemKind::literal;
  const std::size_t start = at.pos();
  for (;;) {
    if (at.at_end()) return std::nullopt;
    if (at.next() == quote) {
      at.advance();
      if (!at.next_is(quote)) break;
      item.doubled_quotes = true;
    }
    at.advance();
  }
  const std::size_t end = at.pos() - 1;  // the closing quote
  if (start > 0xFFFF || end - start > 0xFF) return std::nullopt;
  item.text_at = static_cast<std::uint16_t>(start);
  item.text_len = static_cast<std::uint8_t>(end - start);
  return item;
}

// nX, n blank columns, the cursor on n.
constexpr std::optional<Item> parse_counted_blanks(LayoutCursor& at) {
  std::uint16_t n = 0;
  if (!at.number(n) || n == 0) return std::nullopt;
  at.skip_blanks();
  if (at.next_lower() != 'x') return std::nullopt;
  at.advance();
  Item item;
  item.kind = ItemKind::blanks;
  item.width = n;
  return item;
}

// A or Aw, the cursor past the A.
constexpr std::optional<Item> parse_text(LayoutCursor& at) {
  Item item;
  item.kind = ItemKind::text;
  LayoutCursor width_at = at;
  std::uint16_t width = 0;
  if (!width_at.number(width)) return item;  // no width: the cursor stays after the A
  if (width == 0) return std::nullopt;
  item.width = width;
  at = width_at;
  return item;
}

// Iw, Iw.m, Gw.d or Fw.d, the cursor past the letter.
constexpr std::optional<Item> parse_number_item(LayoutCursor& at, char letter) {
  Item item;
  item.kind = letter == 'i' ? ItemKind::integer : ItemKind::real;
  std::uint16_t width = 0;
  if (!at.number(width) || width == 0 || width > kMaxFieldWidth) return std::nullopt;
  item.width = width;
  at.skip_blanks();
  if (at.next_is('.')) {
    at.advance();
    std::uint16_t digits = 0;
    if (!at.number(digits) || digits > 0xFF) return std::nullopt;
    item.digits = static_cast<std::uint8_t>(digits);
  } else if (letter != 'i') {
    return std::nullopt;  // Gw.d and Fw.d need their d
  }
  if (letter == 'i' && item.digits > item.width) return std::nullopt;
  // Gw.0 is read by "(13x,g14.0)"; on output it gives asterisks.
  if (letter == 'g' && item.digits > 9) return std::nullopt;
  return item;
}

// The item at the cursor, which is on neither a blank, a comma nor the
// closing parenthesis.
constexpr std::optional<Item> parse_item(LayoutCursor& at) {
  const char c = at.next();
  if (c == '\'' || c == '"') return parse_literal(at);
  if (c == '/' || c == '$') {
    at.advance();
    Item item;
    item.kind = c == '/' ? ItemKind::record_end : ItemKind::open_end;
    return item;
  }
  if (at.next_is_digit()) return parse_counted_blanks(at);
  const char letter = at.next_lower();
  at.advance();
  if (letter == 'x') {
    Item item;
    item.kind = ItemKind::blanks;
    item.width = 1;
    return item;
  }
  if (letter == 'a') return parse_text(at);
  if (letter == 'i' || letter == 'g' || letter == 'f') return parse_number_item(at, letter);
  return std::nullopt;
}

}  // namespace textio::detail
