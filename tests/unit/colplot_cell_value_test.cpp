// Reading one table cell: general-form fields, the words colmerge writes for
// values that are not finite, asterisks, and what is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "chart/value_mapping.hpp"
#include "input/cell_value.hpp"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct CellCase {
  const char* cell;
  float value;  // NaN: expect NaN
};

const CellCase kNumbers[] = {
    {"     1.000    ", 1.0F},
    {"    0.5000    ", 0.5F},
    {"     1000.    ", 1000.0F},
    {"    0.1000E+05", 10000.0F},
    {"   -0.1000E-02", -0.001F},
    {"    -0.000    ", -0.0F},
    {"    0.1235E+05", 12350.0F},
    {"      Infinity", kInf},
    {"     -Infinity", -kInf},
    {"           NaN", std::numeric_limits<float>::quiet_NaN()},
    {"**************", std::numeric_limits<float>::quiet_NaN()},
    {"*", std::numeric_limits<float>::quiet_NaN()},
    {"12.5", 12.5F},
    // Outside the single-precision range: an infinity or a zero of its sign.
    {"    0.1000E+40", kInf},
    {"   -0.1000E+40", -kInf},
    {"        1e9999", kInf},
    {"    0.1000E-50", 0.0F},
    {"   -0.1000E-50", -0.0F},
    {"    0.1401E-44", std::numeric_limits<float>::denorm_min()},
    // The spellings the reader takes besides colmerge's own fields.
    {".5", 0.5F},
    {"5.", 5.0F},
    {"1E5", 100000.0F},
    {"-0", -0.0F},
    {"0e0", 0.0F},
    {"inf", kInf},
    {"INFINITY", kInf},
    {"-inf", -kInf},
    {"nan", std::numeric_limits<float>::quiet_NaN()},
    {"  **  ", std::numeric_limits<float>::quiet_NaN()},
    // At the ends of the range: the largest float, the first decimal past
    // the rounding edge above it (3.40282356779...E+38), half the smallest
    // subnormal (7.00649...E-46) from below and from above.
    {"3.4028235E+38", std::numeric_limits<float>::max()},
    {"3.4028236E+38", kInf},
    {"-3.4028236E+38", -kInf},
    {"0.7E-45", 0.0F},
    {"0.71E-45", std::numeric_limits<float>::denorm_min()},
    {"-0.7E-45", -0.0F},
};

TEST(ColplotCellValue, ReadsNumbersAndGaps) {
  for (const auto& c : kNumbers) {
    float value = 123.0F;
    ASSERT_TRUE(colplot::parse_cell(c.cell, value)) << "'" << c.cell << "'";
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(value)) << "'" << c.cell << "'";
      EXPECT_FALSE(colplot::usable(value));
    } else {
      EXPECT_EQ(value, c.value) << "'" << c.cell << "'";
      EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << "'" << c.cell << "'";
      EXPECT_EQ(colplot::usable(value), std::isfinite(c.value)) << "'" << c.cell << "'";
    }
  }
}

TEST(ColplotCellValue, RefusesWhatIsNotANumber) {
  for (const char* cell : {"",        "              ",
                           "abc",     "1.2.3",
                           "1,5",     "  1 2  ",
                           "+1",      "**1*",
                           "NaN NaN", "\r1.0",
                           "\t1.0",   "1.0\t",
                           "1e",      "1e+",
                           "-",       ".",
                           "e5",      "- 1",
                           "1.0-",    "-*",
                           "* *",     "0x10"}) {
    float value = 123.0F;
    EXPECT_FALSE(colplot::parse_cell(cell, value)) << "'" << cell << "'";
    EXPECT_EQ(value, 123.0F) << "'" << cell << "'";
  }
}

}  // namespace
