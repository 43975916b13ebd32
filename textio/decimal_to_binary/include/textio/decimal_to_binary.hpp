// Decimal text to float or double, with std::from_chars's contract for the
// general format: the result's ptr is past the longest match of
// [-]digits[.digits][(e|E)[+|-]digits], or of inf, infinity, nan and
// nan(letters, digits, _); invalid_argument leaves value as it was and ptr at
// first; result_out_of_range, for a finite text with a nonzero digit that
// rounds to ±inf or to ±0, leaves value as it was and ptr past the match. A
// subnormal result is in range.
//
// The build chooses the conversion (TEXTIO_DECIMAL_TO_BINARY): the standard
// library's from_chars where it has one for floating point, otherwise
// fast_float's. fast_float returns ±inf or ±0 where the text is out of
// range, without an error, so here that case is told apart from the texts
// inf and zero and turned into result_out_of_range.
#pragma once

#include <charconv>
#include <system_error>

#if !defined(TEXTIO_DECIMAL_TO_BINARY_FAST_FLOAT)
#error "link the decimal_to_binary target: it says which conversion this build uses"
#elif TEXTIO_DECIMAL_TO_BINARY_FAST_FLOAT
#include <fast_float/fast_float.h>

#include <limits>
#endif

namespace textio {

#if TEXTIO_DECIMAL_TO_BINARY_FAST_FLOAT
namespace detail {

// Whether the matched text [first, last), which converted to infinity,
// was a number (it has a digit) rather than the word inf or infinity.
constexpr bool names_a_number(const char* first, const char* last) {
  for (; first != last; ++first) {
    if (*first >= '0' && *first <= '9') return true;
  }
  return false;
}

// Whether the matched text [first, last), which converted to zero, had a
// nonzero digit before its exponent.
constexpr bool has_nonzero_digit(const char* first, const char* last) {
  for (; first != last && *first != 'e' && *first != 'E'; ++first) {
    if (*first >= '1' && *first <= '9') return true;
  }
  return false;
}

template <typename Real>
std::from_chars_result fast_float_decimal_to_binary(const char* first, const char* last, Real& value) {
  Real converted{};
  const fast_float::from_chars_result result = fast_float::from_chars(first, last, converted);
  if (result.ec != std::errc{}) return {result.ptr, result.ec};
  constexpr Real kLargest = std::numeric_limits<Real>::max();
  if (converted == 0 ? has_nonzero_digit(first, result.ptr)
                     : (converted > kLargest || converted < -kLargest) && names_a_number(first, result.ptr)) {
    return {result.ptr, std::errc::result_out_of_range};
  }
  value = converted;
  return {result.ptr, std::errc{}};
}

}  // namespace detail

inline std::from_chars_result decimal_to_binary(const char* first, const char* last, float& value) {
  return detail::fast_float_decimal_to_binary(first, last, value);
}

inline std::from_chars_result decimal_to_binary(const char* first, const char* last, double& value) {
  return detail::fast_float_decimal_to_binary(first, last, value);
}
#else
inline std::from_chars_result decimal_to_binary(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

inline std::from_chars_result decimal_to_binary(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace textio
