// Whether a single-precision value is the correctly rounded one for an exact
// decimal: compared, in exact decimal arithmetic on digit strings, with the
// midpoints to its neighbours (ties to even). No floating-point arithmetic.
#pragma once

#include <cstdint>

#include "field_rules.hpp"

namespace fuzz {

// The exact decimal of a finite float's magnitude (sign bit ignored).
Decimal decimal_of(std::uint32_t bits);

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Decimal& a, const Decimal& b);

// True when magnitude_bits (a finite value or infinity, sign bit clear) is
// the nearest single-precision value to the magnitude, ties to the even
// pattern; a magnitude from 2^128 - 2^103 on rounds to infinity.
bool is_nearest_float(const Decimal& magnitude, std::uint32_t magnitude_bits);

}  // namespace fuzz
