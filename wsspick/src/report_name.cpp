/*
 * Turns the given name into STEM.OUT.
 */
#include "wsspick/report_name.hpp"

#include <string>

namespace wsspick {

NameText report_file_name(const NameText& given) {
  // find counts from 1 and gives 0 when absent, so "fit.txt" gives a stem of 3, while "fit" or
  // ".x" fall back to the trimmed length.
  int stem_length = textio::find(given, ".") - 1;
  if (stem_length <= 0) stem_length = given.trimmed_length();
  std::string name(textio::part(given, 1, stem_length));
  name += ".OUT";
  return NameText(name);
}

}  // namespace wsspick
