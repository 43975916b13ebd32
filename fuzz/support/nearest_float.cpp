#include "nearest_float.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "exact_decimal.hpp"

namespace fuzz {
namespace {

constexpr std::uint32_t kInfinityBits = 0x7f80'0000u;
constexpr std::uint32_t kLargestBits = 0x7f7f'ffffu;

// A decimal from digits that may have leading and trailing zeros, standing
// for the integer digits x 10^scale.
Decimal from_integer(const std::string& digits, std::int64_t scale) {
  const std::size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return {};
  const std::size_t last = digits.find_last_not_of('0');
  Decimal d;
  d.digits = digits.substr(lead, last - lead + 1);
  d.point = static_cast<std::int64_t>(digits.size() - lead) + scale;
  return d;
}

// Sum of two non-negative integers written in decimal digits.
std::string add(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (std::size_t i = 0; i < a.size() || i < b.size() || carry != 0; ++i) {
    int s = carry;
    if (i < a.size()) s += a[a.size() - 1 - i] - '0';
    if (i < b.size()) s += b[b.size() - 1 - i] - '0';
    sum.insert(sum.begin(), static_cast<char>('0' + s % 10));
    carry = s / 10;
  }
  return sum;
}

std::string times_small(const std::string& a, int factor) {
  std::string product;
  int carry = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    const int p = (a[i] - '0') * factor + carry;
    product.insert(product.begin(), static_cast<char>('0' + p % 10));
    carry = p / 10;
  }
  for (; carry != 0; carry /= 10) product.insert(product.begin(), static_cast<char>('0' + carry % 10));
  return product;
}

// The decimal as integer digits x 10^scale, for a scale no larger than its own.
std::string integer_digits(const Decimal& d, std::int64_t scale) {
  const std::int64_t own_scale = d.point - static_cast<std::int64_t>(d.digits.size());
  return d.digits + std::string(static_cast<std::size_t>(own_scale - scale), '0');
}

// (a + b) / 2, exactly: (a + b) x 5 / 10.
Decimal midpoint(const Decimal& a, const Decimal& b) {
  const auto scale_of = [](const Decimal& d) {
    return d.digits.empty() ? INT64_MAX : d.point - static_cast<std::int64_t>(d.digits.size());
  };
  const std::int64_t scale = std::min(scale_of(a), scale_of(b));
  const std::string sum = add(a.digits.empty() ? "0" : integer_digits(a, scale),
                              b.digits.empty() ? "0" : integer_digits(b, scale));
  return from_integer(times_small(sum, 5), scale - 1);
}

Decimal two_to_128() {
  std::string digits = "1";
  for (int i = 0; i < 128; ++i) digits = times_small(digits, 2);
  return from_integer(digits, 0);
}

// The next float up from bits, as an exact decimal; 2^128 above the largest.
Decimal next_up(std::uint32_t bits) {
  static const Decimal beyond_largest = two_to_128();
  return bits == kLargestBits ? beyond_largest : decimal_of(bits + 1);
}

bool even(std::uint32_t bits) { return (bits & 1u) == 0; }

}  // namespace

Decimal decimal_of(std::uint32_t bits) {
  const exact::Decimal exact_value = exact::exact_decimal(bits & 0x7fff'ffffu);
  return from_integer(std::string(exact_value.digits, static_cast<std::size_t>(exact_value.count)),
                      exact_value.point - exact_value.count);
}

int compare(const Decimal& a, const Decimal& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return a.digits.empty() == b.digits.empty() ? 0 : (a.digits.empty() ? -1 : 1);
  }
  if (a.point != b.point) return a.point < b.point ? -1 : 1;
  const int order = a.digits.compare(b.digits);  // no trailing zeros: a prefix is smaller
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool is_nearest_float(const Decimal& magnitude, std::uint32_t magnitude_bits) {
  if (magnitude_bits > kInfinityBits) return false;
  if (magnitude.digits.empty()) return magnitude_bits == 0;
  if (magnitude_bits == kInfinityBits) {
    static const Decimal to_infinity = midpoint(decimal_of(kLargestBits), next_up(kLargestBits));
    return compare(magnitude, to_infinity) >= 0;  // the tie goes to the even infinity
  }
  const Decimal value = decimal_of(magnitude_bits);
  if (magnitude_bits > 0) {
    const int below = compare(magnitude, midpoint(decimal_of(magnitude_bits - 1), value));
    if (below < 0 || (below == 0 && !even(magnitude_bits))) return false;
  }
  const int above = compare(magnitude, midpoint(value, next_up(magnitude_bits)));
  return above < 0 || (above == 0 && even(magnitude_bits));
}

}  // namespace fuzz
