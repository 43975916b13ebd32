// Real field scanning, first stage: the leading blanks and the sign. Internal
// to textio.
#pragma once

#include "field/char_classes.hpp"

namespace textio::detail {

struct RealSign {
  const char* mantissa;  // first character after the blanks and the sign; the
                         // field's end when it holds nothing else: it reads as +0,
                         // whatever its sign
  bool negative;
};

inline RealSign scan_sign(const char* p, const char* end) {
  // Most fields begin with their first digit.
  if (p != end && is_digit(*p)) return {p, false};
  while (p != end && *p == ' ') ++p;
  if (p == end || !is_sign(*p)) return {p, false};
  const bool negative = *p == '-';
  ++p;
  while (p != end && *p == ' ') ++p;
  return {p, negative};
}

}  // namespace textio::detail
