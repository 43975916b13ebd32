// Independent references for the output field editors, built on the exact
// decimal value of a single-precision number. Integer arithmetic only: no
// floating-point operation, no library number formatting or parsing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace testsupport {

// An exact value as 0.D1D2...Dn x 10^point. digits has no leading and no
// trailing zero; it is empty for zero. A float has at most 112 significant
// decimal digits (the smallest subnormal has 105), a midpoint between two
// floats at most 113.
struct Decimal {
  char digits[128];
  int count = 0;
  int point = 0;
};

// bits: the float's bit pattern; the sign bit is ignored. Not for infinities
// or NaNs.
Decimal exact_decimal(std::uint32_t bits);

// The exact midpoint between the positive float with the bit pattern bits and
// the next one up; above the largest finite float, the midpoint to 2^128,
// from which values round to infinity. The sign bit is ignored; not for
// infinities or NaNs.
Decimal midpoint_above(std::uint32_t bits);

// The digits of round(0.D1D2...Dn x 10^keep), ties to even, without leading
// zeros (empty for zero).
std::string round_to_integer(const Decimal& value, int keep);

// Band limits of the generalised real field for d = 3, 4 and 6 (the fields in
// use), ascending: the limit below which the exponent form applies, U(0) to
// U(d-1), and the limit from which the exponent form applies again. Each is
// the float nearest the shortest decimal that identifies it. Empty for any
// other d.
std::span<const float> band_limits(int d);

// Gw.d of x, any w, d = 3, 4 or 6 (an empty string for other d).
std::string reference_general(float x, int w, int d);

// Iw.m of v (m = 0 or 1 for a plain Iw).
std::string reference_integer(std::int32_t v, int w, int m);

}  // namespace testsupport
