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
  bool bad;
};

inline bool is_exponent_letter(char c) {
  switch (c) {
    case 'E': case 'e': case 'D': case 'd': case 'Q': case 'q': return true;
    default: return false;
  }
}

// p is at the field's end (exponent 0), at an exponent letter or at a sign.
inline RealExponent scan_real_exponent(const char* p, const char* end) {
  if (p == end) return {0, false};
  if (is_exponent_letter(*p)) {
    ++p;
    while (p != end && *p == ' ') ++p;
  }
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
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
