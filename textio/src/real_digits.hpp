// Real field scanning, the mantissa: its digits go into a compact buffer
// (which then takes "e" and the power of ten for the conversion) in the one
// pass over the field; blanks count for nothing, one point may appear.
// Internal to textio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "real_chunk.hpp"

namespace textio::detail {

// Every midpoint between two neighbouring floats (and the thresholds to zero
// and to infinity) is a decimal of at most 113 significant digits. A decimal
// cut to 120 digits, with one nonzero digit appended when the cut dropped
// nonzero digits, therefore lies between the same two midpoints as the whole
// decimal and rounds the same, whatever the field's length.
inline constexpr std::ptrdiff_t kKeptDigits = 120;

// The kept digits, the appended nonzero digit, "e" and a power of ten of at
// most four characters fit; so do whole eight-character chunks up to the cap.
inline constexpr std::size_t kCompactSize = kKeptDigits + 8;

struct RealDigits {
  const char* stop;  // the field's end, or its first character that is no digit, blank or point
  char* first;       // the first significant digit in the buffer
  char* kept;        // past the last kept digit
  std::int64_t scale;  // power of ten that the kept digits are multiplied by
  bool dropped_nonzero;  // the cap dropped a nonzero digit
  bool seen_point;
  bool bad;  // a second point
};

namespace real_digits {

// Past the cap: leading zeros are not kept, and digits beyond kKeptDigits
// significant ones only count (in the scale and in dropped_nonzero).
inline RealDigits scan_capped(const char* p, const char* end, char* text, char* kept, std::int64_t scale,
                              bool seen_point) {
  char* const kept_full = text + kKeptDigits;
  bool dropped_nonzero = false;
  for (; p != end; ++p) {
    const char c = *p;
    if (static_cast<unsigned char>(c - '0') <= 9) {
      if (kept == text && c == '0') {
        if (seen_point) --scale;
      } else if (kept != kept_full) {
        *kept++ = c;
        if (seen_point) --scale;
      } else {
        dropped_nonzero |= c != '0';
        if (!seen_point) ++scale;
      }
      continue;
    }
    if (c == ' ') continue;
    if (c != '.') break;
    if (seen_point) return {p, text, kept, scale, dropped_nonzero, seen_point, true};
    seen_point = true;
  }
  return {p, text, kept, scale, dropped_nonzero, seen_point, false};
}

}  // namespace real_digits

// p is at the mantissa's first character; text has kCompactSize characters.
// Runs of digits are copied eight characters at a time while eight are
// left, leading zeros too; only a mantissa that comes near the cap is
// finished digit by digit, with its leading zeros dropped first.
inline RealDigits scan_real_digits(const char* p, const char* end, char* text) {
  char* kept = text;
  char* kept_at_point = nullptr;
  while (kept - text <= kKeptDigits - 8) {
    if (end - p >= 8) {
      const std::uint64_t chunk = load_chunk(p);
      const std::size_t digits = leading_digits(chunk);
      store_chunk(kept, chunk);
      kept += digits;
      p += digits;
      if (digits == 8) continue;
    } else {
      // Fewer than eight characters are left: the cap is not in reach.
      while (p != end && static_cast<unsigned char>(*p - '0') <= 9) *kept++ = *p++;
      if (p == end) break;
    }
    if (*p == ' ') {
      ++p;
      continue;
    }
    if (*p != '.') break;
    if (kept_at_point != nullptr) return {p, text, kept, 0, false, true, true};
    kept_at_point = kept;
    ++p;
  }
  const bool seen_point = kept_at_point != nullptr;
  const std::int64_t scale = seen_point ? kept_at_point - kept : 0;
  char* first = text;
  while (first != kept && *first == '0') ++first;
  if (p == end || kept - text <= kKeptDigits - 8) return {p, first, kept, scale, false, seen_point, false};

  const std::size_t significant = static_cast<std::size_t>(kept - first);
  std::memmove(text, first, significant);
  return real_digits::scan_capped(p, end, text, text + significant, scale, seen_point);
}

}  // namespace textio::detail
