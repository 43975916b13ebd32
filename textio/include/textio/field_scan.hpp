// The input field converters: they take the characters of one field (already
// cut out of its record) and turn them into a value. They never end the run;
// the read statement turns a bad status into the fatal error. A field may be
// of any length; neither converter allocates or throws.
#pragma once

#include <cstdint>
#include <string_view>

namespace textio {

enum class ScanStatus { ok, bad_value, overflow };

// Integer field iW: leading blanks skipped, optional sign, blanks between the
// digits ignored, a NUL ends the digits (what follows it is not looked at).
// Empty or all blanks gives 0. A sign that is the field's last character is a
// bad value; a sign followed only by blanks, or by a NUL, gives 0.
// Results: ok, bad_value ("Bad value during integer read") or overflow
// ("Value overflowed during integer read"), the latter for a value outside
// the int32 range however many digits it has; a bad character anywhere in
// the field is reported before an overflow. On failure out is untouched.
ScanStatus scan_integer(std::string_view field, std::int32_t& out);

// Real field fW.D / gW.D, the field of any length: blanks ignored anywhere in
// the mantissa, exponent letters E, D, Q in either case, an exponent begun by
// a sign alone (1.5-3 is 1.5E-3), implied_decimals (D) subtracted from the
// exponent when the field has no decimal point; an exponent beyond 9999 in
// magnitude after that is a bad value. A mantissa without digits reads as 0
// with its sign (-. and -E5 give -0); a sign followed only by blanks gives
// +0. Any character outside these rules (a comma, a tab, a NUL) is a bad
// value.
// Words: inf, infinity, nan in any case, up to the first blank or "("; only
// nan may be followed, right after the word, by one parenthesised run of
// letters and digits; after the word the field may hold only letters, digits
// and blanks (inf abc reads as infinity). NaN is quiet, negative after "-".
// Results: ok or bad_value. On ok, out is the nearest single-precision value
// (ties to even); a finite decimal that rounds to infinity raises
// FE_OVERFLOW, a non-zero decimal that gives zero or a subnormal raises
// FE_UNDERFLOW (signed infinity or zero, status ok). On bad_value out is
// untouched.
ScanStatus scan_real(std::string_view field, int implied_decimals, float& out);

}  // namespace textio
