// Integer field iW: turns the characters of one field into a 32-bit integer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "field/char_classes.hpp"
#include "textio/field_scan.hpp"

namespace textio {

ScanStatus scan_integer(std::string_view field, std::int32_t& out) {
  std::size_t i = 0;
  const std::size_t n = field.size();
  while (i < n && field[i] == ' ') ++i;

  bool negative = false;
  if (i < n && detail::is_sign(field[i])) {
    negative = field[i] == '-';
    ++i;
    if (i == n) return ScanStatus::bad_value;  // a sign with nothing after it
  }

  // The magnitude stops growing once it is past the int32 range, so a field
  // of any length neither wraps nor hides its overflow.
  constexpr std::uint64_t kPastRange = std::uint64_t{1} << 32;
  std::uint64_t magnitude = 0;
  for (; i < n; ++i) {
    const char c = field[i];
    if (c == ' ') continue;
    if (c == '\0') break;  // a NUL ends the digits; what follows is not looked at
    const unsigned char digit = detail::digit_value(c);
    if (digit > 9) return ScanStatus::bad_value;
    if (magnitude < kPastRange) magnitude = magnitude * 10 + digit;
  }

  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude > limit) return ScanStatus::overflow;
  const auto value = static_cast<std::int64_t>(magnitude);
  out = static_cast<std::int32_t>(negative ? -value : value);
  return ScanStatus::ok;
}

}  // namespace textio
