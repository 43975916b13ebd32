// Breaking a title into lines that fit a width, at blanks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace colplot {

// The estimated width of text at char_width a character; a UTF-8 sequence
// counts as one character.
double text_width(std::string_view text, double char_width);

// Greedy lines of at most width: words (split at single blanks) are added
// to a line while it fits, and a word that does not fit starts the next
// line; the blank at a break is dropped, every other byte kept (a line
// that a break left empty takes the next blank and word). A word
// wider than width stays whole on a line of its own. No text, no line.
std::vector<std::string> wrap_text(std::string_view text, double width, double char_width);

// The width of a text, in a chart's units.
using TextMeasure = std::function<double(std::string_view)>;

// The same with widths measured by width_of, a blank's included.
std::vector<std::string> wrap_text(std::string_view text, double width, const TextMeasure& width_of);

}  // namespace colplot
