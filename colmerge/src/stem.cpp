/*
 * Works out the stem length, trying the next rule while the result is 0 or less.
 */
#include "colmerge/stem.hpp"

#include "textio/fixed_text.hpp"

namespace colmerge {

int stem_length(std::string_view first_name) {
  // For "run0001.DAT" the dot at position 8 gives 3, so the stem is "run".
  int length = textio::find(first_name, ".") - 5;
  if (length <= 0) length = textio::find(first_name, "0001") - 1;
  if (length <= 0) length = textio::trimmed_length(first_name);
  return length;
}

}  // namespace colmerge
