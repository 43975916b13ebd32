/*
 * Produces reference renderings of Gw.d and Iw.m fields from a float's exact decimal digits, using
 * only integer arithmetic. float_of splits the bits into an integer mantissa and a power of two.
 * exact_value scales that by powers of 2 or 5 in a fixed-size base-10^9 number and writes out the
 * digits. round_to_integer rounds those digits half to even at a chosen place. reference_general
 * picks the fixed or exponent form from where the magnitude falls among the band limits; the form
 * builders round, lay out and right-justify the text, or fill the width with asterisks when it
 * does not fit.
 */
#include "exact_decimal.hpp"

#include <array>
#include <bit>
#include <cstddef>

namespace testsupport {
namespace {

// A non-negative integer in base 10^9 limbs, least significant first; enough
// for 2^25 x 5^150 (113 digits) and 2^128 (39 digits).
class BigDecimal {
 public:
  // A uint32 can exceed 10^9, so value is split over two limbs; trim then drops a zero high limb,
  // so a value below 10^9 has size 1 and zero has size 0.
  explicit BigDecimal(std::uint32_t value) : limbs_{value % kBase, value / kBase}, size_(2) { trim(); }

  // Schoolbook multiplication limb by limb: each product is below 10^9 x 2^32 plus the carry, so
  // it fits in 64 bits, and the carry left at the end grows the number by new limbs.
  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_[size_++] = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
  }

  // Multiplies by base^exponent in steps whose products stay within 64 bits.
  void multiply_power(std::uint32_t base, std::uint32_t step_factor, int step_exponent, int exponent) {
    // Callers pass 2^29 as the step factor for powers of 2 and 5^13 = 1,220,703,125 for powers of
    // 5, both below 2^32; the remainder below the step exponent is built directly in 32 bits.
    for (; exponent >= step_exponent; exponent -= step_exponent) multiply(step_factor);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= base;
    multiply(rest);
  }

  // Decimal digits without leading zeros into out; returns their count.
  int write_digits(char* out) const {
    int count = 0;
    // The walk starts at the most significant limb; only that first limb loses its leading zeros,
    // and every later limb contributes all nine digits, zeros included.
    for (std::size_t i = size_; i-- > 0;) {
      char limb_digits[9];
      std::uint32_t limb = limbs_[i];
      for (int k = 8; k >= 0; --k) {
        limb_digits[k] = static_cast<char>('0' + limb % 10);
        limb /= 10;
      }
      int first = 0;
      if (count == 0) {
        while (first < 9 && limb_digits[first] == '0') ++first;
      }
      for (int k = first; k < 9; ++k) out[count++] = limb_digits[k];
    }
    return count;
  }

 private:
  static constexpr std::uint32_t kBase = 1'000'000'000;

  void trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  // Sixteen limbs hold 144 digits, room for the 113 digits the header gives as the maximum.
  std::array<std::uint32_t, 16> limbs_{};
  std::size_t size_;
};

// A float's magnitude as mantissa x 2^binary_exponent.
struct Float {
  std::uint32_t mantissa;
  int binary_exponent;
};

// Normal numbers get the hidden bit 2^23 and the exponent field minus 150 (bias 127 plus 23
// fraction bits); subnormals, with field 0, keep the bare fraction and a fixed exponent of -149.
// Example: 0.5f has field 126 and fraction 0, giving 2^23 x 2^-24.
Float float_of(std::uint32_t bits) {
  const std::uint32_t exponent_field = (bits >> 23) & 0xffu;
  const std::uint32_t fraction = bits & 0x7f'ffffu;
  return {exponent_field == 0 ? fraction : fraction | 0x80'0000u,
          exponent_field == 0 ? -149 : static_cast<int>(exponent_field) - 150};
}

// n x 2^binary_exponent, exactly, without trailing zeros.
Decimal exact_value(std::uint32_t n, int binary_exponent) {
  Decimal result;
  if (n == 0) return result;
  BigDecimal number(n);
  if (binary_exponent >= 0) {
    number.multiply_power(2, 1u << 29, 29, binary_exponent);
    // A non-negative exponent leaves an integer, so the point falls after the last digit.
    result.count = number.write_digits(result.digits);
    result.point = result.count;
  } else {
    // n x 2^-k = n x 5^k / 10^k
    number.multiply_power(5, 1'220'703'125u, 13, -binary_exponent);
    // Example: 2^23 x 2^-24 becomes 2^23 x 5^24 = 5 x 10^23, which has 24 digits, so point = 24 -
    // 24 = 0 and trimming leaves the single digit 5, that is 0.5.
    result.count = number.write_digits(result.digits);
    result.point = result.count + binary_exponent;
  }
  while (result.digits[result.count - 1] == '0') --result.count;
  return result;
}

constexpr std::uint32_t kSignBit = 0x8000'0000u;
constexpr std::uint32_t kInfinityBits = 0x7f80'0000u;

constexpr std::array<float, 5> kLimits3 = {0.09995f, 0.9995f, 9.995f, 99.95f, 999.5f};
constexpr std::array<float, 6> kLimits4 = {0.099995f, 0.99995f, 9.9995f, 99.995f, 999.95f, 9999.5f};
constexpr std::array<float, 8> kLimits6 = {0.09999995f, 0.9999995f, 9.999995f, 99.999954f,
                                           999.9995f,   9999.995f,  99999.95f, 999999.5f};

std::string right_justified(const std::string& text, int w) {
  // Text longer than the width is replaced by w asterisks, the way an overflowing field is shown.
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string fixed_form(const Decimal& value, bool negative, int w, int decimals) {
  // Keeping point + decimals digits rounds the value to that many places after the point, as an
  // integer; for example, 0.5 (digit 5, point 0) with 2 decimals gives 50.
  std::string scaled = round_to_integer(value, value.point + decimals);
  const auto q = static_cast<std::size_t>(decimals);
  // Left-pads so the fraction always has decimals digits: 5 with 2 decimals becomes 05, giving an
  // empty integer part and .05.
  if (scaled.size() < q) scaled.insert(0, q - scaled.size(), '0');
  const std::string integer_part = scaled.substr(0, scaled.size() - q);
  const std::string number = integer_part + "." + scaled.substr(scaled.size() - q);
  const std::string sign = negative ? "-" : "";
  // The last four columns stay blank, where the exponent form would put its exponent.
  const int columns = w - 4;
  std::string text = sign + (integer_part.empty() ? "0" : "") + number;
  // The 0 before the point is optional, and it is the first thing dropped when the text would not
  // fit.
  if (static_cast<int>(text.size()) > columns) text = sign + number;
  if (columns < 0 || static_cast<int>(text.size()) > columns) return std::string(static_cast<std::size_t>(w), '*');
  return right_justified(text, columns) + "    ";
}

std::string exponent_form(const Decimal& value, bool negative, int w, int d) {
  // Keeping d digits after the leading point of 0.D1D2... yields d significant digits.
  std::string digits = round_to_integer(value, d);
  int exponent = value.point;
  if (static_cast<int>(digits.size()) > d) {  // rounded up to 10^d
    // For example, a float just under 1, such as the one nearest 0.9996, rounds with d = 3 to
    // 1000, which is cut to 100 with exponent 1, giving 0.100E+01.
    digits.pop_back();
    ++exponent;
  }
  const int size = exponent < 0 ? -exponent : exponent;
  std::string text = negative ? "-" : "";
  text += "0." + digits + "E" + (exponent < 0 ? "-" : "+");
  // The exponent is written as exactly two digits after its sign.
  text += static_cast<char>('0' + size / 10);
  text += static_cast<char>('0' + size % 10);
  return right_justified(text, w);
}

}  // namespace

Decimal exact_decimal(std::uint32_t bits) {
  const Float f = float_of(bits);
  return exact_value(f.mantissa, f.binary_exponent);
}

Decimal midpoint_above(std::uint32_t bits) {
  // (m + (m + 1)) / 2 x 2^e = (2m + 1) x 2^(e - 1); the next float up from
  // the largest finite one stands for 2^128 in this.
  const Float f = float_of(bits);
  return exact_value(2 * f.mantissa + 1, f.binary_exponent - 1);
}

std::string round_to_integer(const Decimal& value, int keep) {
  // With a negative keep the scaled value is below 0.1 and rounds to zero; that result, and zero
  // itself, are returned as the empty string.
  if (keep < 0 || value.count == 0) return {};
  if (keep >= value.count) {
    // Nothing needs dropping, so the digits are padded with zeros up to keep.
    return std::string(value.digits, static_cast<std::size_t>(value.count)) +
           std::string(static_cast<std::size_t>(keep - value.count), '0');
  }
  std::string kept(value.digits, static_cast<std::size_t>(keep));
  const char first_dropped = value.digits[keep];
  bool rest_nonzero = false;
  for (int i = keep + 1; i < value.count; ++i) rest_nonzero = rest_nonzero || value.digits[i] != '0';
  const bool last_odd = !kept.empty() && (kept.back() - '0') % 2 == 1;
  // Half to even: a first dropped digit above 5 rounds up, and exactly 5 rounds up only when later
  // digits are nonzero or the last kept digit is odd. Example: 125 kept to 2 gives 12, and 135
  // gives 14; with keep 0 nothing is kept, so an exact half rounds to zero.
  const bool round_up = first_dropped > '5' || (first_dropped == '5' && (rest_nonzero || last_odd));
  if (round_up) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    // When every kept digit was 9, as when 995 kept to 2 becomes 99 and then 100, the result is
    // one digit longer; exponent_form detects that extra digit as the carry.
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  const auto first_nonzero = kept.find_first_not_of('0');
  return first_nonzero == std::string::npos ? std::string() : kept.substr(first_nonzero);
}

std::span<const float> band_limits(int d) {
  switch (d) {
    case 3:
      return kLimits3;
    case 4:
      return kLimits4;
    case 6:
      return kLimits6;
    default:
      return {};
  }
}

std::string reference_general(float x, int w, int d) {
  const auto limits = band_limits(d);
  // Any unsupported d yields an empty result before any other work.
  if (limits.empty()) return {};
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const bool negative = (bits & kSignBit) != 0;
  const std::uint32_t magnitude = bits & ~kSignBit;
  // An all-ones exponent with a zero fraction is an infinity, and any larger magnitude has a
  // nonzero fraction and is a NaN.
  if (magnitude == kInfinityBits) return right_justified(negative ? "-Infinity" : "Infinity", w);
  if (magnitude > kInfinityBits) return right_justified("NaN", w);

  const Decimal value = exact_decimal(magnitude);
  // Zero of either sign takes the fixed form with d - 1 decimals, for example 0.00 for d = 3.
  if (magnitude == 0) return fixed_form(value, negative, w, d - 1);
  // Positive floats are ordered as their bit patterns, so the limits are
  // compared as integers.
  const auto limit_bits = [&](std::size_t i) { return std::bit_cast<std::uint32_t>(limits[i]); };
  const std::size_t top = limits.size() - 1;
  if (magnitude < limit_bits(0) || magnitude >= limit_bits(top)) {
    return exponent_form(value, negative, w, d);
  }
  // reached counts the interior limits at or below the magnitude; each one removes a decimal, so
  // the digits shown stay at d. Example with d = 3 and x = 5: 5 is at least 0.9995 but below
  // 9.995, so reached is 1 and 5.00 is written.
  int reached = 0;
  for (std::size_t i = 1; i < top; ++i) {
    if (magnitude >= limit_bits(i)) ++reached;
  }
  return fixed_form(value, negative, w, d - reached);
}

std::string reference_integer(std::int32_t v, int w, int m) {
  const bool negative = v < 0;
  // The value is widened to 64 bits so that negating the smallest int32 cannot overflow.
  std::int64_t magnitude = negative ? -std::int64_t{v} : std::int64_t{v};
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  // m is a minimum digit count filled with leading zeros, and the sign goes in front of that
  // padding.
  if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  return right_justified((negative ? "-" : "") + digits, w);
}

}  // namespace testsupport
