// Real field scanning, the exponent: begun by a letter E, D or Q in either
// case (blanks may follow it) or by a sign alone; blanks among its digits
// count for nothing. Internal to textio.
#pragma once

#include <cstdint>

#include "field/char_classes.hpp"

namespace textio::detail {

// The digits stop accumulating here; far enough beyond any exponent that is
// allowed that subtracting any int implied-decimal count keeps it out of range.
inline constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

enum class ExponentScan : std::uint8_t {
  read,          // value holds the exponent
  no_exponent,   // p is at no letter or sign: the mantissa ended on another character
  bad_exponent,  // begun, but nothing follows its letter or sign, or a character that is no digit or blank
};

struct RealExponent {
  std::int64_t value;
  ExponentScan outcome;
};

inline bool is_exponent_letter(char c) {
  const unsigned char folded = fold_case(c);
  return folded == 'e' || folded == 'd' || folded == 'q';
}

// p is before end, at the character that ended the mantissa.
inline RealExponent scan_real_exponent(const char* p, const char* end) {
  bool negative = false;
  if (is_exponent_letter(*p)) {
    // Blanks after the letter, then an optional sign; something must follow.
    do {
      if (++p == end) return {0, ExponentScan::bad_exponent};
    } while (*p == ' ');
    if (is_sign(*p)) {
      negative = *p == '-';
      if (++p == end) return {0, ExponentScan::bad_exponent};
    }
  } else if (is_sign(*p)) {
    negative = *p == '-';
    if (++p == end) return {0, ExponentScan::bad_exponent};
  } else {
    return {0, ExponentScan::no_exponent};
  }
  std::int64_t value = 0;
  do {
    const unsigned char digit = digit_value(*p);
    if (digit <= 9) {
      if (value < kExponentCap) value = value * 10 + digit;
    } else if (*p != ' ') {
      return {0, ExponentScan::bad_exponent};
    }
  } while (++p != end);
  return {negative ? -value : value, ExponentScan::read};
}

}  // namespace textio::detail
