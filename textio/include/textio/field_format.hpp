// The output field editors: each writes exactly w characters into out
// (w <= kMaxFieldWidth) and returns w. They never fail: a value too wide for
// its field gives w asterisks. They leave the floating-point status flags as
// they found them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "textio/layout.hpp"

namespace textio {

// Integer field Iw (min_digits = 0 or 1) and zero-filled integer field Iw.m
// (min_digits = m): right-justified, "-" before the digits (and zeros) of a
// negative value, w asterisks when sign and digits need more than w columns.
int format_integer(char* out, std::int32_t value, int w, int min_digits);

// Generalised real field Gw.d: fixed form followed by four blanks, or the
// exponent form 0.DDDDE+ee; Infinity, -Infinity and NaN right-justified.
// d runs from 1 to 38 (10^d must be finite in single precision); any other d
// gives w asterisks.
int format_general(char* out, float value, int w, int d);

}  // namespace textio
