// Real field fW.D / gW.D: one pass over the field by stages (blanks and sign,
// mantissa digits, exponent, or the words inf and nan) that gathers the sign,
// the significant digits as an integer and the power of ten; these turn into
// the nearest float directly: by one exact float operation where the digits
// and the power allow it, otherwise by the Eisel-Lemire algorithm. Only where
// that leaves the rounding open does decimal_to_binary convert the digits,
// kept in a compact buffer with "e" and the power appended.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

#include "field/char_classes.hpp"
#include "field/eisel_lemire.hpp"
#include "field/float_bits.hpp"
#include "field/scan_real/real_chunk.hpp"
#include "field/scan_real/real_digits.hpp"
#include "field/scan_real/real_exponent.hpp"
#include "field/scan_real/real_sign.hpp"
#include "field/scan_real/real_word.hpp"
#include "textio/decimal_to_binary.hpp"
#include "textio/field_scan.hpp"

namespace textio {
namespace {

using detail::kInfinityBits;
using detail::kSignBit;
using detail::kSmallestNormalBits;
constexpr std::uint32_t kQuietNanBits = 0x7FC0'0000u;

// Decimal exponents of the leading digit outside [-46, 38] need no
// conversion: from 1e39 on every value rounds to infinity, below 1e-46 (under
// half the smallest subnormal) every value rounds to zero.
constexpr std::int64_t kLeadingExponentMaxFinite = 38;
constexpr std::int64_t kLeadingExponentMinNonzero = -46;

// Written exponents beyond this magnitude (after the implied decimals) make
// the field a bad value.
constexpr std::int64_t kMaxExponent = 9999;

// Significands of up to 19 digits are exact in 64 bits (10^19 < 2^64).
constexpr std::ptrdiff_t kExactDigits = 19;

// Clinger's fast path: a significand up to 2^24 and 10^0 to 10^10 (5^10 <
// 2^24) are exact floats, so one multiplication or division, correctly
// rounded as every float operation is (in the default rounding mode, which
// textio never changes), gives the nearest float to the decimal.
constexpr std::uint64_t kExactFloatSignificand = std::uint64_t{1} << 24;
constexpr std::int64_t kExactFloatPower = 10;
constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

float signed_bits(std::uint32_t magnitude_bits, bool negative) {
  return std::bit_cast<float>(negative ? magnitude_bits | kSignBit : magnitude_bits);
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

// The powers of ten the conversion can meet: the kept digits (at most
// kKeptDigits and the appended one) times 10^power with a leading digit's
// exponent in [kLeadingExponentMinNonzero, kLeadingExponentMaxFinite].
constexpr int kLowestPower = static_cast<int>(kLeadingExponentMinNonzero) - static_cast<int>(detail::kKeptDigits);
constexpr int kHighestPower = static_cast<int>(kLeadingExponentMaxFinite);

// Each such power as the conversion reads it ("-166" to "38") after its "e",
// padded to eight characters so that it is copied in one move.
struct PowerText {
  std::array<char, 8> text;
  std::uint64_t size;  // with the "e"
};

constexpr auto kPowerTexts = [] {
  std::array<PowerText, kHighestPower - kLowestPower + 1> table{};
  for (int power = kLowestPower; power <= kHighestPower; ++power) {
    PowerText& entry = table[static_cast<std::size_t>(power - kLowestPower)];
    std::size_t size = 0;
    entry.text[size++] = 'e';
    if (power < 0) entry.text[size++] = '-';
    const int magnitude = power < 0 ? -power : power;
    if (magnitude >= 100) entry.text[size++] = static_cast<char>('0' + magnitude / 100);
    if (magnitude >= 10) entry.text[size++] = static_cast<char>('0' + magnitude / 10 % 10);
    entry.text[size++] = static_cast<char>('0' + magnitude % 10);
    entry.size = size;
  }
  return table;
}();

// Writes "e" and the power; out has room for eight characters.
char* write_power(char* out, std::int64_t power) {
  const PowerText& entry = kPowerTexts[static_cast<std::size_t>(power - kLowestPower)];
  std::memcpy(out, entry.text.data(), 8);
  return out + entry.size;
}

// Everything that is no number: the words inf and nan, or a bad value.
// Out of the common path.
[[gnu::noinline, gnu::cold]] ScanStatus scan_word(const char* mantissa, const char* stop, const char* end,
                                                  bool negative, float& out) {
  if (stop == mantissa && end - stop >= 3 && (detail::fold_case(*stop) == 'i' || detail::fold_case(*stop) == 'n')) {
    const detail::RealWord word = detail::scan_real_word(std::string_view(stop, static_cast<std::size_t>(end - stop)));
    if (!word.ok) return ScanStatus::bad_value;
    out = signed_bits(word.is_nan ? kQuietNanBits : kInfinityBits, negative);
    return ScanStatus::ok;
  }
  return ScanStatus::bad_value;
}

// The decimal needs no conversion: its leading digit's exponent is outside
// [kLeadingExponentMinNonzero, kLeadingExponentMaxFinite], or the conversion
// found it out of range; it rounds to infinity or to zero.
[[gnu::noinline, gnu::cold]] ScanStatus out_of_range(std::int64_t leading_exponent, bool negative, float& out) {
  if (leading_exponent > 0) {
    raise_overflow();
    out = signed_bits(kInfinityBits, negative);
  } else {
    raise_underflow();
    out = signed_bits(0, negative);
  }
  return ScanStatus::ok;
}

// The nearest float of a nonzero decimal, as its magnitude's bits: infinity
// raises the overflow flag, zero or a subnormal the underflow flag.
ScanStatus converted(std::uint32_t magnitude_bits, bool negative, float& out) {
  if (magnitude_bits == kInfinityBits) {
    raise_overflow();
  } else if (magnitude_bits < kSmallestNormalBits) {
    raise_underflow();
  }
  out = signed_bits(magnitude_bits, negative);
  return ScanStatus::ok;
}

// The kept digits from first to kept (nonzero, the first significant) times
// 10^power, where neither the fast path nor Eisel-Lemire decides: written
// out as text for decimal_to_binary, which rounds exactly however many
// digits there are.
[[gnu::noinline, gnu::cold]] ScanStatus convert_text(char* first, char* kept, std::int64_t power, bool negative,
                                                     float& out) {
  const std::int64_t leading_exponent = power + (kept - first) - 1;
  const char* const tail = write_power(kept, power);
  float magnitude = 0.0f;
  const auto [used, error] = decimal_to_binary(first, tail, magnitude);
  if (error != std::errc{}) {
    // The value is left untouched: the result rounds to infinity or to zero.
    if (error == std::errc::result_out_of_range) return out_of_range(leading_exponent, negative, out);
    std::abort();  // the text was built above: a refusal is a broken invariant
  }
  if (used != tail) std::abort();
  if (magnitude < std::numeric_limits<float>::min()) raise_underflow();
  out = negative ? -magnitude : magnitude;
  return ScanStatus::ok;
}

// More than kExactDigits kept digits: Eisel-Lemire on the first 19 of them,
// with the power raised by the digits dropped; whether those are all zeros
// decides whether the significand is exact or only a lower bound.
[[gnu::noinline]] ScanStatus convert_long_significand(char* first, char* kept, std::int64_t power, bool negative,
                                                      float& out) {
  using detail::chunk_value;
  using detail::load_chunk;
  // 8 + 8 + 3 digits; the last three are the top bytes of the chunk at 11.
  const std::uint64_t significand = chunk_value(load_chunk(first), 8) * 100'000'000'000u +
                                    chunk_value(load_chunk(first + 8), 8) * 1'000u +
                                    chunk_value(load_chunk(first + 11) >> 40, 3);
  bool truncated = false;
  for (const char* p = first + kExactDigits; p != kept; ++p) truncated |= *p != '0';
  const NearestFloat nearest = eisel_lemire_float(significand, power + (kept - first) - kExactDigits, truncated);
  if (nearest.decided) return converted(nearest.bits, negative, out);
  return convert_text(first, kept, power, negative, out);
}

// The field after its leading blanks and sign, from mantissa (before the
// end) on, read as Reach tells.
template <detail::FieldReach Reach>
ScanStatus scan_number(detail::FieldText field, const char* mantissa, bool negative, int implied_decimals, float& out) {
  const char* const end = field.end;
  char text[detail::kCompactSize];
  const detail::RealDigits digits = detail::scan_real_digits<Reach>(field, mantissa, text);
  if (digits.second_point) return ScanStatus::bad_value;
  // stop is at the field's end or at a character that is no digit, blank or point.
  const char* const stop = digits.stop;
  std::int64_t exponent = 0;
  if (stop != end) {
    const detail::RealExponent written = detail::scan_real_exponent(stop, end);
    if (written.outcome == detail::ExponentScan::bad_exponent) return ScanStatus::bad_value;
    // No exponent there: perhaps the words inf or nan.
    if (written.outcome == detail::ExponentScan::no_exponent) return scan_word(mantissa, stop, end, negative, out);
    exponent = written.value;
  }
  if (!digits.seen_point) exponent -= implied_decimals;
  if (exponent > kMaxExponent || exponent < -kMaxExponent) return ScanStatus::bad_value;

  char* const kept = digits.kept;
  if (kept == digits.first) {  // no digits, or only zeros
    out = signed_bits(0, negative);
    return ScanStatus::ok;
  }
  const std::ptrdiff_t count = kept - digits.first;
  const std::int64_t power = digits.scale + exponent;
  const std::int64_t leading_exponent = power + count - 1;
  if (leading_exponent > kLeadingExponentMaxFinite || leading_exponent < kLeadingExponentMinNonzero) {
    return out_of_range(leading_exponent, negative, out);
  }
  if (count > kExactDigits) return convert_long_significand(digits.first, kept, power, negative, out);

  const std::uint64_t significand = digits.significand;
  if (significand <= kExactFloatSignificand && power >= -kExactFloatPower && power <= kExactFloatPower) {
    auto magnitude = static_cast<float>(significand);
    if (power < 0) {
      magnitude /= kExactPowersOfTen[static_cast<std::size_t>(-power)];
    } else {
      magnitude *= kExactPowersOfTen[static_cast<std::size_t>(power)];
    }
    out = negative ? -magnitude : magnitude;
    return ScanStatus::ok;
  }
  const NearestFloat nearest = eisel_lemire_float(significand, power, false);
  if (nearest.decided) return converted(nearest.bits, negative, out);
  return convert_text(digits.first, kept, power, negative, out);
}

// Fields longer than kKeptDigits characters: rare, so out of the common path.
[[gnu::noinline, gnu::cold]] ScanStatus scan_long_number(detail::FieldText field, const char* mantissa, bool negative,
                                                         int implied_decimals, float& out) {
  return scan_number<detail::FieldReach::capped>(field, mantissa, negative, implied_decimals, out);
}

}  // namespace

ScanStatus scan_real(std::string_view field, int implied_decimals, float& out) {
  const char* const begin = field.data();
  const char* const end = begin + field.size();
  const detail::RealSign sign = detail::scan_sign(begin, end);
  if (sign.mantissa == end) {
    out = 0.0f;
    return ScanStatus::ok;
  }
  const bool negative = sign.negative;
  if (field.size() < 8) {
    const detail::FieldText text{begin, end, detail::load_short_field(begin, field.size())};
    return scan_number<detail::FieldReach::short_word>(text, sign.mantissa, negative, implied_decimals, out);
  }
  const detail::FieldText text{begin, end, 0};
  if (field.size() <= detail::kKeptDigits) {
    return scan_number<detail::FieldReach::in_place>(text, sign.mantissa, negative, implied_decimals, out);
  }
  return scan_long_number(text, sign.mantissa, negative, implied_decimals, out);
}

}  // namespace textio
