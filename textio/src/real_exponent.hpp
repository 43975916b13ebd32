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

inline bool is_sign(char c) { return c == '+' || c == '-'; }

// p is before end, at the character that ended the mantissa.
inline RealExponent scan_real_exponent(const char* p, const char* end) {
  bool negative = false;
  if (is_exponent_letter(*p)) {
    // Blanks after the letter, then an optional sign; something must follow.
    do {
      if (++p == end) return {0, true};
    } while (*p == ' ');
    if (is_sign(*p)) {
      negative = *p == '-';
      if (++p == end) return {0, true};
    }
  } else if (is_sign(*p)) {
    negative = *p == '-';
    if (++p == end) return {0, true};
  } else {
    return {0, true};
  }
  std::int64_t value = 0;
  do {
    const auto digit = static_cast<unsigned char>(*p - '0');
    if (digit <= 9) {
      if (value < kExponentCap) value = value * 10 + digit;
    } else if (*p != ' ') {
      return {0, true};
    }
  } while (++p != end);
  return {negative ? -value : value, false};
}

}  // namespace textio::detail
