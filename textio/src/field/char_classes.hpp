// The character classes of the field scanners: digit, letter (with its case
// fold) and sign. Internal to textio.
#pragma once

namespace textio::detail {

// The value of a digit '0' to '9'; above 9 for any other character, so one
// compare both tests and converts.
constexpr unsigned char digit_value(char c) { return static_cast<unsigned char>(c - '0'); }

constexpr bool is_digit(char c) { return digit_value(c) <= 9; }

// Setting bit 0x20 folds exactly the upper-case letter onto its lower-case
// one; compared with a lower-case letter, the fold ignores case.
constexpr unsigned char fold_case(char c) { return static_cast<unsigned char>(c | 0x20); }

// Only the 52 letters fold into 'a' to 'z'.
constexpr bool is_letter(char c) { return fold_case(c) >= 'a' && fold_case(c) <= 'z'; }

constexpr bool is_sign(char c) { return c == '+' || c == '-'; }

}  // namespace textio::detail
