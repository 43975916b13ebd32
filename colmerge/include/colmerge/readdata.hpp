// The data line reader: one line of a series file split into X, Y and Z.
#pragma once

#include <cstdint>

namespace colmerge {

// Reads the next line of the file open on `unit` and converts its first three
// fields. Fields are separated by tabs, commas and blanks in any mix and run;
// a fourth field and anything after it are ignored, and an absent field gives
// 0. Lines and fields are taken whole, whatever their length. end_flag is 1
// when the file had no further line (the three values are then left as they
// were), 0 when a line was read. A field that is not a number ends the run
// with "Bad value during floating point read". The unit is neither opened
// nor closed here.
void readdata(float& xx, float& yy, float& zz, std::int32_t unit, std::int32_t& end_flag);

}  // namespace colmerge
