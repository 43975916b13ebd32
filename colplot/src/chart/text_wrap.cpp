/*
 * Breaks text into lines at single blanks, joining words while the measured line, a blank and the
 * next word fit the width. Widths come from a caller's measure, or from a fixed width per
 * character.
 */
#include "chart/text_wrap.hpp"

namespace colplot {

double text_width(std::string_view text, double char_width) {
  double characters = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so each character counts once.
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) characters += 1;
  }
  return characters * char_width;
}

std::vector<std::string> wrap_text(std::string_view text, double width, double char_width) {
  return wrap_text(text, width, [char_width](std::string_view part) { return text_width(part, char_width); });
}

std::vector<std::string> wrap_text(std::string_view text, double width, const TextMeasure& width_of) {
  const double blank_width = width_of(" ");
  std::vector<std::string> lines;
  // Empty text gives no lines at all, not one empty line.
  if (text.empty()) return lines;
  std::string line;
  bool line_open = false;
  for (;;) {
    // Blanks split one at a time, so two blanks in a row leave an empty word between them.
    const auto blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    if (!line_open) {
      line = word;
      line_open = true;
    } else if (line.empty() || width_of(line) + blank_width + width_of(word) <= width) {
      // (A line left empty by a break keeps the blank of a second one.)
      line += ' ';
      line += word;
    } else {
      lines.push_back(line);
      line = word;
    }
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  // The line still open at the end is always kept.
  lines.push_back(line);
  return lines;
}

}  // namespace colplot
