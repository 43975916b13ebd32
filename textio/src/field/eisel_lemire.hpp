// The nearest float to significand x 10^power by the Eisel-Lemire algorithm,
// as fast_float implements it (compute_float). That function is not
// fast_float's documented interface, so this header is the one place that
// calls it: a fast_float that changes it changes only this adapter.
//
// Eisel-Lemire multiplies the significand by a 128-bit approximation of the
// power of ten. Where the approximation leaves the rounding open (rarely, and
// only for powers outside [-27, 55]), compute_float says so with a negative
// power of two, and the caller must convert some other way.
#pragma once

#include <fast_float/fast_float.h>

#include <cstdint>

namespace textio {

struct NearestFloat {
  std::uint32_t bits;  // the magnitude's bit pattern, when decided
  bool decided;
};

// significand: nonzero, below 10^19. truncated: digits after the
// significand's were dropped and some of them are nonzero, so the decimal
// lies strictly between significand and significand + 1 times 10^power;
// decided only when both of those round to the same float. Infinity stands
// for values too large, zero for values too small.
inline NearestFloat eisel_lemire_float(std::uint64_t significand, std::int64_t power, bool truncated) {
  using Format = fast_float::binary_format<float>;
  const fast_float::adjusted_mantissa nearest = fast_float::compute_float<Format>(power, significand);
  if (nearest.power2 < 0) return {0, false};
  if (truncated && nearest != fast_float::compute_float<Format>(power, significand + 1)) return {0, false};
  // The mantissa may carry the hidden bit where rounding lifted a subnormal
  // to the smallest normal (power2 1); or-ing keeps that one bit pattern.
  const auto mantissa = static_cast<std::uint32_t>(nearest.mantissa);
  const auto exponent = static_cast<std::uint32_t>(nearest.power2);
  return {mantissa | exponent << Format::mantissa_explicit_bits(), true};
}

}  // namespace textio
