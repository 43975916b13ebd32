// The input field converters: they take the characters of one field (already
// cut out of its record) and turn them into a value. They never end the run;
// the read statement turns a bad status into the fatal error.
#pragma once

#include <cstdint>
#include <string_view>

namespace textio {

enum class ScanStatus { ok, bad_value, overflow };

// Integer field iW: leading blanks skipped, optional sign, blanks between the
// digits ignored, a NUL ends the digits. Empty or all blanks gives 0.
// Results: ok, bad_value ("Bad value during integer read") or overflow
// ("Value overflowed during integer read").
ScanStatus scan_integer(std::string_view field, std::int32_t& out);

// Real field fW.D / gW.D, the field of any length: blanks ignored, exponent
// letters E, D, Q, a signed exponent without a letter, inf/infinity/nan
// words, implied_decimals (D) applied when the field has no decimal point.
// Results: ok or bad_value. On ok, out is the nearest single-precision value
// (ties to even); a finite decimal that rounds to infinity raises
// FE_OVERFLOW, a non-zero decimal that gives zero or a subnormal raises
// FE_UNDERFLOW. On bad_value out is untouched.
ScanStatus scan_real(std::string_view field, int implied_decimals, float& out);

}  // namespace textio
