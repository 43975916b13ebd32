// Decimal text to a number: the one reader behind table cells, wsspick's
// WSS fields, --within and the tick values read back from their labels.
#pragma once

#include <optional>
#include <string_view>

namespace colplot {

// The whole of text as a number of type Real (float or double): a decimal
// ([-]digits[.digits][(e|E)[+|-]digits]), inf, infinity or nan in any case,
// correctly rounded. A decimal beyond Real's range reads as an infinity of
// its sign, one too small for it as a zero of its sign. Nothing for any
// other text, an empty one, one with blanks or a leading '+' included.
template <typename Real>
std::optional<Real> read_number(std::string_view text);

extern template std::optional<float> read_number<float>(std::string_view text);
extern template std::optional<double> read_number<double>(std::string_view text);

// text without the blanks on either side.
std::string_view trim_blanks(std::string_view text);

}  // namespace colplot
