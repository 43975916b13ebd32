// One cell of a table written by colmerge, turned into a number.
#pragma once

#include <string_view>

namespace colplot {

// Accepts a general-form field with blanks on either side («    0.1000E+05»,
// «     1.000    »), Infinity, -Infinity, NaN, or a field of asterisks (a
// value too wide for its field, which reads as NaN). Returns false for any
// other text, an empty or all-blank cell included. A decimal outside the
// single-precision range reads as an infinity of its sign, one too small for
// it as a zero of its sign.
bool parse_cell(std::string_view cell, float& value);

}  // namespace colplot
