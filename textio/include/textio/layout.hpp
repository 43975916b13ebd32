// Layout: a record layout such as "(g14.4,a,$)", parsed once into a small
// list of items. Layouts written as string literals at a call are parsed at
// compile time, so a malformed layout is a build error; Layout::parse gives
// the same parse at run time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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
  std::uint8_t text_len = 0;        // literal: length of its text (quotes still doubled)
  std::uint16_t width = 0;          // w, or n for nX
  std::uint16_t text_at = 0;        // literal: offset of its text in the source

  // A with a width (an A without one has width 0); I, G and F always have one.
  constexpr bool has_width() const {
    return kind == ItemKind::text ? width != 0 : kind == ItemKind::integer || kind == ItemKind::real;
  }
  constexpr bool takes_value() const {
    return kind == ItemKind::text || kind == ItemKind::integer || kind == ItemKind::real;
  }
};

static_assert(sizeof(Item) == 8);

class Layout {
 public:
  static constexpr std::size_t kMaxItems = 12;

  // Parses a literal layout at compile time; a malformed one does not build.
  template <std::size_t N>
  consteval Layout(const char (&source)[N]) : Layout(parse_or_throw(std::string_view(source, N - 1))) {}

  // The same parse at run time; nullopt for a malformed layout.
  static constexpr std::optional<Layout> parse(std::string_view source) {
    Layout layout;
    if (!layout.parse_into(source)) return std::nullopt;
    return layout;
  }

  constexpr std::string_view source() const { return source_; }
  constexpr std::size_t size() const { return count_; }
  constexpr const Item& operator[](std::size_t i) const { return items_[i]; }
  constexpr const Item* begin() const { return items_.data(); }
  constexpr const Item* end() const { return items_.data() + count_; }
  constexpr std::string_view literal(const Item& item) const {
    return source_.substr(item.text_at, item.text_len);
  }
  // The quote that encloses a literal item: only this one is doubled inside.
  constexpr char quote(const Item& item) const { return source_[item.text_at - 1]; }
  constexpr std::size_t value_count() const {
    std::size_t n = 0;
    for (const Item& item : *this) n += item.takes_value() ? 1 : 0;
    return n;
  }

 private:
  constexpr Layout() = default;

  static constexpr Layout parse_or_throw(std::string_view source) {
    Layout layout;
    if (!layout.parse_into(source)) throw "malformed layout";  // compile-time error
    return layout;
  }

  static constexpr Item kUnusedSlot{ItemKind::open_end, true, 0xFF, 0xFF, 0xFFFF, 0xFFFF};

  static constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static constexpr char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

  constexpr bool push(const Item& item) {
    if (count_ == kMaxItems) return false;
    items_[count_++] = item;
    return true;
  }

  // Reads an unsigned number at pos (blanks skipped); false when none.
  static constexpr bool number(std::string_view s, std::size_t& pos, std::uint16_t& out) {
    while (pos < s.size() && is_blank(s[pos])) ++pos;
    if (pos >= s.size() || !is_digit(s[pos])) return false;
    unsigned v = 0;
    while (pos < s.size() && is_digit(s[pos])) {
      v = v * 10 + static_cast<unsigned>(s[pos] - '0');
      if (v > 9999) return false;
      ++pos;
    }
    out = static_cast<std::uint16_t>(v);
    return true;
  }

  constexpr bool parse_into(std::string_view s) {
    source_ = s;
    // Unused slots hold no zeros: a layout built at each call from its
    // compile-time parse is then copied from a read-only image, where a
    // mostly zero one is cleared and filled field by field (far slower).
    for (Item& slot : items_) slot = kUnusedSlot;
    std::size_t pos = 0;
    auto skip = [&] { while (pos < s.size() && is_blank(s[pos])) ++pos; };
    skip();
    if (pos >= s.size() || s[pos] != '(') return false;
    ++pos;
    bool need_separator = false;  // a data item or literal was the last item
    bool after_comma = false;
    for (;;) {
      skip();
      if (pos >= s.size()) return false;
      char c = s[pos];
      if (c == ')') {
        if (after_comma) return false;  // "(a,)" is malformed
        ++pos;
        skip();
        return pos == s.size();
      }
      if (c == ',') {
        if (after_comma || count_ == 0) return false;
        after_comma = true;
        need_separator = false;
        ++pos;
        continue;
      }
      // "/" and "$" may follow an item without a comma, as in (1x/).
      if (need_separator && c != '/' && c != '$') return false;
      Item item;
      if (c == '\'' || c == '"') {
        char quote = c;
        ++pos;
        std::size_t start = pos;
        for (;;) {
          if (pos >= s.size()) return false;
          if (s[pos] == quote) {
            if (pos + 1 < s.size() && s[pos + 1] == quote) {
              item.doubled_quotes = true;
              pos += 2;
              continue;
            }
            break;
          }
          ++pos;
        }
        item.kind = ItemKind::literal;
        if (start > 0xFFFF || pos - start > 0xFF) return false;
        item.text_at = static_cast<std::uint16_t>(start);
        item.text_len = static_cast<std::uint8_t>(pos - start);
        ++pos;
      } else if (c == '/') {
        item.kind = ItemKind::record_end;
        ++pos;
      } else if (c == '$') {
        item.kind = ItemKind::open_end;
        ++pos;
      } else if (is_digit(c)) {
        std::uint16_t n = 0;
        if (!number(s, pos, n) || n == 0) return false;
        skip();
        if (pos >= s.size() || lower(s[pos]) != 'x') return false;
        ++pos;
        item.kind = ItemKind::blanks;
        item.width = n;
      } else {
        char letter = lower(c);
        ++pos;
        if (letter == 'x') {
          item.kind = ItemKind::blanks;
          item.width = 1;
        } else if (letter == 'a') {
          item.kind = ItemKind::text;
          std::size_t save = pos;
          std::uint16_t width = 0;
          if (number(s, pos, width)) {
            if (width == 0) return false;
            item.width = width;
          } else {
            pos = save;
          }
        } else if (letter == 'i' || letter == 'g' || letter == 'f') {
          item.kind = letter == 'i' ? ItemKind::integer : ItemKind::real;
          std::uint16_t width = 0;
          if (!number(s, pos, width) || width == 0 || width > kMaxFieldWidth) return false;
          item.width = width;
          skip();
          if (pos < s.size() && s[pos] == '.') {
            ++pos;
            std::uint16_t digits = 0;
            if (!number(s, pos, digits) || digits > 0xFF) return false;
            item.digits = static_cast<std::uint8_t>(digits);
          } else if (letter != 'i') {
            return false;  // Gw.d and Fw.d need their d
          }
          if (letter == 'i' && item.digits > item.width) return false;
          // Gw.0 is read by "(13x,g14.0)"; on output it gives asterisks.
          if (letter == 'g' && item.digits > 9) return false;
        } else {
          return false;
        }
      }
      if (!push(item)) return false;
      need_separator = !(item.kind == ItemKind::record_end || item.kind == ItemKind::open_end);
      after_comma = false;
    }
  }

  std::string_view source_{};
  std::array<Item, kMaxItems> items_{};
  std::size_t count_ = 0;
};

}  // namespace textio
