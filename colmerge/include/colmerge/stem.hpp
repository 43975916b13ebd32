// The stem of a series: the leading characters that every name of the series
// shares, cut from the first series file's name by position.
#pragma once

#include <string_view>

namespace colmerge {

// The stem's length in the 32-character first name (0 to 32):
// 1. the four characters before the first "." are the counter: position of
//    that dot minus 5;
// 2. when that is 0 or less, the stem ends before the first "0001";
// 3. when that is still 0 or less, the whole name without trailing blanks.
int stem_length(std::string_view first_name);

}  // namespace colmerge
