// The data line reader: one line of a series file split into X, Y and Z.
#pragma once

#include <cstdint>
#include <optional>

namespace colmerge {

struct Point {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;  // read, but in no cell of the table
};

// Reads the next line of the file open on `unit` and converts its first three
// fields; nothing when the file had no further line. Fields are separated by
// tabs, commas and blanks in any mix and run; a fourth field and anything
// after it are ignored, and an absent field gives 0. Lines and fields are
// taken whole, whatever their length. A field that is not a number ends the
// run with "Bad value during floating point read", naming the file, the line
// and the field. The unit is neither opened nor closed here.
std::optional<Point> readdata(std::int32_t unit);

}  // namespace colmerge
