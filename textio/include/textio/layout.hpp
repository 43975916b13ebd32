// Layout: a record layout such as "(g14.4,a,$)", parsed once into a small
// list of items. Layouts written as string literals at a call are parsed at
// compile time, so a malformed layout is a build error; Layout::parse gives
// the same parse at run time.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "textio/detail/layout_parser.hpp"
#include "textio/layout_item.hpp"

namespace textio {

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
  constexpr std::string_view literal(const Item& item) const { return source_.substr(item.text_at, item.text_len); }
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

  constexpr bool push(const Item& item) {
    if (count_ == kMaxItems) return false;
    items_[count_++] = item;
    return true;
  }

  constexpr bool parse_into(std::string_view s) {
    source_ = s;
    // Unused slots hold no zeros: a layout built at each call from its
    // compile-time parse is then copied from a read-only image, where a
    // mostly zero one is cleared and filled field by field (far slower).
    for (Item& slot : items_) slot = kUnusedSlot;
    detail::LayoutCursor at{s};
    if (!at.opens()) return false;
    bool need_separator = false;  // a data item or literal was the last item
    bool after_comma = false;
    for (;;) {
      at.skip_blanks();
      if (at.at_end()) return false;
      const char c = at.next();
      if (c == ')') return !after_comma && at.closes();  // "(a,)" is malformed
      if (c == ',') {
        if (after_comma || count_ == 0) return false;
        after_comma = true;
        need_separator = false;
        at.advance();
        continue;
      }
      // "/" and "$" may follow an item without a comma, as in (1x/).
      if (need_separator && c != '/' && c != '$') return false;
      const std::optional<Item> item = detail::parse_item(at);
      if (!item || !push(*item)) return false;
      need_separator = !(item->kind == ItemKind::record_end || item->kind == ItemKind::open_end);
      after_comma = false;
    }
  }

  std::string_view source_{};
  std::array<Item, kMaxItems> items_{};
  std::size_t count_ = 0;
};

}  // namespace textio
