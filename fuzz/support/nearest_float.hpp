// Whether a single-precision value is the correctly rounded one for an exact
// decimal: compared with the exact midpoints to its neighbours that the
// exact-decimal reference gives (ties to even). No floating-point arithmetic.
#pragma once

#include <cstdint>

#include "field_rules.hpp"

namespace fuzz {

// True when magnitude_bits (a finite value or infinity, sign bit clear) is
// the nearest single-precision value to the magnitude, ties to the even
// pattern; a magnitude from 2^128 - 2^103 on rounds to infinity.
bool is_nearest_float(const Decimal& magnitude, std::uint32_t magnitude_bits);

}  // namespace fuzz
