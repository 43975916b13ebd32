// Real field scanning, first stage: the leading blanks and the sign. Internal
// to textio.
#pragma once

namespace textio::detail {

struct RealLead {
  const char* mantissa;  // first character after the blanks and the sign
  bool negative;
  bool empty;  // only blanks, or a sign followed only by blanks: reads as +0
};

inline RealLead scan_real_lead(const char* p, const char* end) {
  while (p != end && *p == ' ') ++p;
  if (p == end) return {p, false, true};
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
    while (p != end && *p == ' ') ++p;
    if (p == end) return {p, false, true};
  }
  return {p, negative, false};
}

}  // namespace textio::detail
