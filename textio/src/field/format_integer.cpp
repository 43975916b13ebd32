// Integer field Iw and zero-filled integer field Iw.m.
#include <charconv>
#include <cstdint>
#include <cstring>

#include "textio/field_format.hpp"

namespace textio {

int format_integer(char* out, std::int32_t value, int w, int min_digits) {
  if (w <= 0) return 0;
  const auto columns = static_cast<std::size_t>(w);

  // The magnitude in unsigned arithmetic, so that the most negative value
  // has one too.
  const bool negative = value < 0;
  const std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);

  char digits[16];
  const int digit_count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
  const int zero_count = min_digits > digit_count ? min_digits - digit_count : 0;
  // Compared before adding up, so that a huge min_digits cannot overflow.
  if (zero_count >= w || (negative ? 1 : 0) + zero_count + digit_count > w) {
    std::memset(out, '*', columns);
    return w;
  }
  const int width = (negative ? 1 : 0) + zero_count + digit_count;

  char* p = out;
  std::memset(p, ' ', static_cast<std::size_t>(w - width));
  p += w - width;
  if (negative) *p++ = '-';
  std::memset(p, '0', static_cast<std::size_t>(zero_count));
  p += zero_count;
  std::memcpy(p, digits, static_cast<std::size_t>(digit_count));
  return w;
}

}  // namespace textio
