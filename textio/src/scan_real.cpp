// Real field fW.D / gW.D: scans the field's syntax by hand into a short
// canonical decimal ("digits" "e" exponent, no sign) and converts that once,
// with correct rounding, by std::from_chars<float>.
#include "textio/field_scan.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

namespace textio {
namespace {

constexpr std::uint32_t kSignBit = 0x8000'0000u;
constexpr std::uint32_t kInfinityBits = 0x7F80'0000u;
constexpr std::uint32_t kQuietNanBits = 0x7FC0'0000u;

// Every midpoint between two neighbouring floats (and the thresholds to zero
// and to infinity) is a decimal of at most 113 significant digits. A decimal
// cut to 120 digits, with one nonzero digit appended when the cut dropped
// nonzero digits, therefore lies between the same two midpoints as the whole
// decimal and rounds the same, whatever the field's length.
constexpr int kKeptDigits = 120;

// Decimal exponents of the leading digit outside [-46, 38] need no
// conversion: from 1e39 on every value rounds to infinity, below 1e-46 (under
// half the smallest subnormal) every value rounds to zero.
constexpr std::int64_t kLeadMaxFinite = 38;
constexpr std::int64_t kLeadMinNonzero = -46;

// Written exponents beyond this magnitude (after the implied decimals) make
// the field a bad value.
constexpr std::int64_t kMaxExponent = 9999;
// The exponent digits stop accumulating here; far enough beyond kMaxExponent
// that subtracting any int implied-decimal count keeps it out of range.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

float signed_bits(std::uint32_t magnitude_bits, bool negative) {
  return std::bit_cast<float>(negative ? magnitude_bits | kSignBit : magnitude_bits);
}

bool is_digit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

bool is_letter_or_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_exponent_letter(char c) {
  switch (c) {
    case 'E': case 'e': case 'D': case 'd': case 'Q': case 'q': return true;
    default: return false;
  }
}

// lower_word holds lower-case letters only, so setting bit 0x20 of a
// character folds exactly the upper-case letter onto its lower-case one.
bool equals_ignoring_case(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) | 0x20u) != static_cast<unsigned char>(lower_word[i])) {
      return false;
    }
  }
  return true;
}

// The field from its I or N on. The text up to the first blank or "(" is the
// word: inf, infinity or nan in any case. Only nan may have a parenthesised
// run of letters and digits, right after the word; everything after the word
// (and its parentheses) may hold only letters, digits and blanks.
ScanStatus scan_word(std::string_view rest, bool negative, float& out) {
  std::size_t i = 0;
  while (i < rest.size() && rest[i] != ' ' && rest[i] != '(') ++i;
  const std::string_view word = rest.substr(0, i);
  const bool is_nan = equals_ignoring_case(word, "nan");
  if (!is_nan && !equals_ignoring_case(word, "inf") && !equals_ignoring_case(word, "infinity")) {
    return ScanStatus::bad_value;
  }
  if (i < rest.size() && rest[i] == '(') {
    if (!is_nan) return ScanStatus::bad_value;
    ++i;
    while (i < rest.size() && is_letter_or_digit(rest[i])) ++i;
    // Unclosed, or a blank or another character inside the parentheses.
    if (i == rest.size() || rest[i] != ')') return ScanStatus::bad_value;
    ++i;
  }
  for (; i < rest.size(); ++i) {
    if (rest[i] != ' ' && !is_letter_or_digit(rest[i])) return ScanStatus::bad_value;
  }
  out = signed_bits(is_nan ? kQuietNanBits : kInfinityBits, negative);
  return ScanStatus::ok;
}

// The overflow and underflow flags are raised by an operation that
// overflows or underflows: a few cycles, where feraiseexcept takes some
// hundred. Like every real overflow or underflow it raises inexact too.
void raise_overflow() {
  volatile float largest = std::numeric_limits<float>::max();
  [[maybe_unused]] volatile float product = largest * largest;
}

void raise_underflow() {
  volatile float smallest = std::numeric_limits<float>::min();
  [[maybe_unused]] volatile float product = smallest * smallest;
}

// "00" to "99", two characters a number.
constexpr auto kTwoDigits = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes a power of ten of at most three digits as from_chars reads it.
char* write_power(char* out, int power) {
  if (power < 0) {
    *out++ = '-';
    power = -power;
  }
  if (power >= 100) {
    *out++ = static_cast<char>('0' + power / 100);
    power %= 100;
  } else if (power < 10) {
    *out = static_cast<char>('0' + power);
    return out + 1;
  }
  std::memcpy(out, &kTwoDigits[static_cast<std::size_t>(2 * power)], 2);
  return out + 2;
}

}  // namespace

ScanStatus scan_real(std::string_view field, int implied_decimals, float& out) {
  const char* p = field.data();
  const char* const end = p + field.size();
  while (p != end && *p == ' ') ++p;
  if (p == end) {
    out = 0.0f;
    return ScanStatus::ok;
  }

  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
    while (p != end && *p == ' ') ++p;
    if (p == end) {  // a sign followed by nothing but blanks
      out = 0.0f;
      return ScanStatus::ok;
    }
  }
  const char* const mantissa = p;

  // Mantissa: its digits go into text (the canonical text then goes on with
  // "e" and the power of ten), the significant ones from first to kept.
  char text[kKeptDigits + 8];
  char* first = text;
  char* kept = text;
  bool dropped_nonzero = false;
  bool seen_point = false;
  std::int64_t scale = 0;  // power of ten that the kept digits are multiplied by
  if (end - p <= kKeptDigits) {
    // Every digit fits: all are copied, leading zeros too (first then passes
    // over them), and the digits after the point give the scale.
    const char* kept_at_point = nullptr;
    for (; p != end; ++p) {
      const char c = *p;
      if (is_digit(c)) {
        *kept++ = c;
        continue;
      }
      if (c == ' ') continue;  // blanks count for nothing in the mantissa
      if (c != '.') break;
      if (seen_point) return ScanStatus::bad_value;
      seen_point = true;
      kept_at_point = kept;
    }
    if (seen_point) scale = kept_at_point - kept;
    while (first != kept && *first == '0') ++first;
  } else {
    // A long field: leading zeros are not copied, and digits past
    // kKeptDigits significant ones only count.
    char* const kept_full = text + kKeptDigits;
    for (; p != end; ++p) {
      const char c = *p;
      if (is_digit(c)) {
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
      if (seen_point) return ScanStatus::bad_value;
      seen_point = true;
    }
  }
  // p is at the field's end or at a character that is no digit, blank or point.
  if (p != end && *p != '+' && *p != '-' && !is_exponent_letter(*p)) {
    if (p == mantissa && end - p >= 3 && ((*p | 0x20) == 'i' || (*p | 0x20) == 'n')) {
      return scan_word(std::string_view(p, static_cast<std::size_t>(end - p)), negative, out);
    }
    return ScanStatus::bad_value;
  }

  // Exponent, begun by a letter (blanks may follow it) or by a sign.
  std::int64_t exponent = 0;
  if (p != end) {
    if (is_exponent_letter(*p)) {
      ++p;
      while (p != end && *p == ' ') ++p;
    }
    bool exponent_negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
      exponent_negative = *p == '-';
      ++p;
    }
    if (p == end) return ScanStatus::bad_value;
    for (; p != end; ++p) {
      const auto digit = static_cast<unsigned char>(*p - '0');
      if (digit <= 9) {
        if (exponent < kExponentCap) exponent = exponent * 10 + digit;
      } else if (*p != ' ') {
        return ScanStatus::bad_value;
      }
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (!seen_point) exponent -= implied_decimals;
  if (exponent > kMaxExponent || exponent < -kMaxExponent) return ScanStatus::bad_value;

  if (kept == first) {  // no digits, or only zeros
    out = signed_bits(0, negative);
    return ScanStatus::ok;
  }
  if (dropped_nonzero) {
    *kept++ = '1';
    --scale;
  }
  const std::int64_t power = scale + exponent;
  const std::int64_t lead = power + (kept - first) - 1;
  if (lead > kLeadMaxFinite) {
    raise_overflow();
    out = signed_bits(kInfinityBits, negative);
    return ScanStatus::ok;
  }
  if (lead < kLeadMinNonzero) {
    raise_underflow();
    out = signed_bits(0, negative);
    return ScanStatus::ok;
  }

  *kept++ = 'e';
  const char* const tail = write_power(kept, static_cast<int>(power));
  float magnitude = 0.0f;
  const auto [used, error] = std::from_chars(first, tail, magnitude);
  if (used != tail || (error != std::errc{} && error != std::errc::result_out_of_range)) {
    std::abort();  // the text was built above: a refusal is a broken invariant
  }
  if (error == std::errc::result_out_of_range) {
    // The value is left untouched: the result rounds to infinity or to zero.
    const bool too_large = lead > 0;
    if (too_large) {
      raise_overflow();
    } else {
      raise_underflow();
    }
    out = signed_bits(too_large ? kInfinityBits : 0, negative);
    return ScanStatus::ok;
  }
  if (magnitude < std::numeric_limits<float>::min()) raise_underflow();
  out = negative ? -magnitude : magnitude;
  return ScanStatus::ok;
}

}  // namespace textio
