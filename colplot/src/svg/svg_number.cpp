/*
 * Appends a double in fixed notation rounded to two decimals, cutting trailing zeros and a bare
 * point and writing "0" for "-0": 2.50 gives "2.5", and -0.001 gives "0".
 */
#include "svg/svg_number.hpp"

#include <charconv>

namespace colplot {

void append_number(std::string& out, double value) {
  char text[400];  // room for any double in fixed notation
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  char* end = result.ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  if (end - text == 2 && text[0] == '-' && text[1] == '0') {
    out += '0';
    return;
  }
  out.append(text, end);
}

}  // namespace colplot
