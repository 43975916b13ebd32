// Average, standard deviation and coefficient of variation of one table
// column over the series files, in single precision.
#pragma once

#include <cstdint>

namespace colmerge {

struct ColumnStats {
  float mean;
  float sd;  // sample form, divisor k - 1
  float cv;  // percent
};

// sum and squares are the column's running sums over k files (k >= 2), in
// this order of operations:
//   mean = sum / k
//   t    = (sum * sum) / (k * (k - 1)), the divisor formed as an integer
//   sd   = sqrt(squares / (k - 1) - t)
//   cv   = 0 when mean is 0, else (sd * 100) / mean
// A finite variance term below zero (rounding, when the values are equal) is
// taken as +0. An infinite or NaN term is left as it is, so sd is NaN: the
// spread is then unknown and 0 would be a wrong figure.
ColumnStats column_stats(float sum, float squares, std::int32_t k);

}  // namespace colmerge
