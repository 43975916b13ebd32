/*
 * Uses the same stem rules: the dot, then "0001", then the trimmed name.
 */
#include "colmerge/stem.hpp"

#include "textio/fixed_text.hpp"

namespace colmerge {

int stem_length(std::string_view dname) {
  int fn = textio::find(dname, ".") - 5;
  // Without a usable dot, "run0001" finds "0001" at 4, giving 3.
  if (fn <= 0) fn = textio::find(dname, "0001") - 1;
  if (fn <= 0) fn = textio::trimmed_length(dname);
  return fn;
}

}  // namespace colmerge
