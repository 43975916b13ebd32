#include "nearest_float.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

#include "exact_decimal.hpp"

namespace fuzz {
namespace {

constexpr std::uint32_t kInfinityBits = 0x7f80'0000u;
constexpr std::uint32_t kLargestBits = 0x7f7f'ffffu;

// The reference's exact decimal in the form of the field rules.
Decimal from_exact(const testsupport::Decimal& exact) {
  return {std::string(exact.digits, static_cast<std::size_t>(exact.count)), exact.point};
}

bool even(std::uint32_t bits) { return (bits & 1u) == 0; }

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Decimal& a, const Decimal& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return a.digits.empty() == b.digits.empty() ? 0 : (a.digits.empty() ? -1 : 1);
  }
  if (a.point != b.point) return a.point < b.point ? -1 : 1;
  const int order = a.digits.compare(b.digits);  // no trailing zeros: a prefix is smaller
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

bool is_nearest_float(const Decimal& magnitude, std::uint32_t magnitude_bits) {
  if (magnitude_bits > kInfinityBits) return false;
  if (magnitude.digits.empty()) return magnitude_bits == 0;
  if (magnitude_bits == kInfinityBits) {
    static const Decimal to_infinity = from_exact(testsupport::midpoint_above(kLargestBits));
    return compare(magnitude, to_infinity) >= 0;  // the tie goes to the even infinity
  }
  if (magnitude_bits > 0) {
    const int below = compare(magnitude, from_exact(testsupport::midpoint_above(magnitude_bits - 1)));
    if (below < 0 || (below == 0 && !even(magnitude_bits))) return false;
  }
  const int above = compare(magnitude, from_exact(testsupport::midpoint_above(magnitude_bits)));
  return above < 0 || (above == 0 && even(magnitude_bits));
}

}  // namespace fuzz
