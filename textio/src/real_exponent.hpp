// Real field scanning, the exponent: begun by a letter E, D or Q in either
// case (blanks may follow it) or by a sign alone; blanks among its digits
// count for nothing. Internal to textio.
#pragma once

#include <cstdint>

namespace textio::detail {

// The digits stop accumulating here; far enough beyond any exponent that is
// allowed that subtracting any int implied-decimal count keeps it out of range.
inline constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

struct RealExponent {
  std::int64_t value;
  bool bad;  // also when p is at no letter or sign: the mantissa ended on another character
};

// Setting bit 0x20 folds exactly the upper-case letter onto the lower-case one.
inline bool is_exponent_letter(char c) {
  const auto folded = static_cast<unsigned char>(c | 0x20);
  return folded == 'e' || folded == 'd' || folded == 'q';
}

// p is before end, at the character that ended the mantissa.
inline RealExponent scan_real_exponent(const char* p, const char* end) {
  const bool letter = is_exponent_letter(*p);
  if (letter) {
    ++p;
    while (p != end && *p == ' ') ++p;
  }
  const bool sign = p != end && (*p == '+' || *p == '-');
  if (!letter && !sign) return {0, true};
  const bool negative = sign && *p == '-';
  p += sign;
  if (p == end) return {0, true};
  std::int64_t value = 0;
  for (; p != end; ++p) {
    const auto digit = static_cast<unsigned char>(*p - '0');
    if (digit <= 9) {
      if (value < kExponentCap) value = value * 10 + digit;
    } else if (*p != ' ') {
      return {0, true};
    }
  }
  return {negative ? -value : value, false};
}

}  // namespace textio::detail
