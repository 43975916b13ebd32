// Real field scanning, the words inf, infinity and nan. Internal to textio.
#pragma once

#include <cstddef>
#include <string_view>

#include "field/char_classes.hpp"

namespace textio::detail {

struct RealWord {
  bool ok;
  bool is_nan;  // else infinity
};

inline bool is_letter_or_digit(char c) { return is_digit(c) || is_letter(c); }

// lower_word holds lower-case letters only, which fold_case leaves as they are.
inline bool equals_ignoring_case(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (fold_case(text[i]) != static_cast<unsigned char>(lower_word[i])) {
      return false;
    }
  }
  return true;
}

// The field from its I or N on. The text up to the first blank or "(" is the
// word: inf, infinity or nan in any case. Only nan may have a parenthesised
// run of letters and digits, right after the word; everything after the word
// (and its parentheses) may hold only letters, digits and blanks.
inline RealWord scan_real_word(std::string_view rest) {
  std::size_t i = 0;
  while (i < rest.size() && rest[i] != ' ' && rest[i] != '(') ++i;
  const std::string_view word = rest.substr(0, i);
  const bool is_nan = equals_ignoring_case(word, "nan");
  if (!is_nan && !equals_ignoring_case(word, "inf") && !equals_ignoring_case(word, "infinity")) {
    return {false, false};
  }
  if (i < rest.size() && rest[i] == '(') {
    if (!is_nan) return {false, false};
    ++i;
    while (i < rest.size() && is_letter_or_digit(rest[i])) ++i;
    // Unclosed, or a blank or another character inside the parentheses.
    if (i == rest.size() || rest[i] != ')') return {false, false};
    ++i;
  }
  for (; i < rest.size(); ++i) {
    if (rest[i] != ' ' && !is_letter_or_digit(rest[i])) return {false, false};
  }
  return {true, is_nan};
}

}  // namespace textio::detail
