// Generalised real field Gw.d: choice of form at the band limits, rounding,
// signs, infinities and NaNs, asterisks, and the floating-point flags.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exact_decimal.hpp"
#include "textio/decimal_to_binary.hpp"
#include "textio/field_format.hpp"

namespace {

constexpr int kReportedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
constexpr char kUntouched = '\x7f';

struct Field {
  int w;
  int d;
};
constexpr Field kFieldsInUse[] = {{14, 4}, {14, 6}, {10, 3}};

float from_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// The field as the editor writes it. Checks that it writes exactly w columns
// and that the reported floating-point flags are as they were before.
std::string edit(float value, int w, int d) {
  char buffer[textio::kMaxFieldWidth + 8];
  std::string(sizeof buffer, kUntouched).copy(buffer, sizeof buffer);
  const int flags_before = std::fetestexcept(kReportedFlags);
  const int written = textio::format_general(buffer, value, w, d);
  const int flags_after = std::fetestexcept(kReportedFlags);
  EXPECT_EQ(flags_after, flags_before) << "flags changed for bits " << std::hex << std::bit_cast<std::uint32_t>(value);
  EXPECT_EQ(written, w);
  for (std::size_t i = static_cast<std::size_t>(w); i < sizeof buffer; ++i) {
    EXPECT_EQ(buffer[i], kUntouched) << "wrote past column " << w;
  }
  return std::string(buffer, static_cast<std::size_t>(w));
}

// Rows of worked values in the three fields in use.
struct WorkedRow {
  float value;
  const char* g14_4;
  const char* g14_6;
  const char* g10_3;
};

const float kInfinity = std::numeric_limits<float>::infinity();

const WorkedRow kWorked[] = {
    {0.0f, "     0.000    ", "   0.00000    ", "  0.00    "},
    {-0.0f, "    -0.000    ", "  -0.00000    ", " -0.00    "},
    {1.0f, "     1.000    ", "   1.00000    ", "  1.00    "},
    {-1.0f, "    -1.000    ", "  -1.00000    ", " -1.00    "},
    {0.1f, "    0.1000    ", "  0.100000    ", " 0.100    "},
    {0.09999f, "    0.9999E-01", "  0.999900E-01", " 0.100    "},
    {0.5f, "    0.5000    ", "  0.500000    ", " 0.500    "},
    {0.99995f, "     1.000    ", "  0.999950    ", "  1.00    "},
    {12.5f, "     12.50    ", "   12.5000    ", "  12.5    "},
    {123.456f, "     123.5    ", "   123.456    ", "  123.    "},
    {999.95f, "     1000.    ", "   999.950    ", " 0.100E+04"},
    {1000.5f, "     1000.    ", "   1000.50    ", " 0.100E+04"},
    {1001.5f, "     1002.    ", "   1001.50    ", " 0.100E+04"},
    {9999.4f, "     9999.    ", "   9999.40    ", " 0.100E+05"},
    {9999.5f, "    0.1000E+05", "   9999.50    ", " 0.100E+05"},
    {9999.6f, "    0.1000E+05", "   9999.60    ", " 0.100E+05"},
    {12345.678f, "    0.1235E+05", "   12345.7    ", " 0.123E+05"},
    {100000.0f, "    0.1000E+06", "   100000.    ", " 0.100E+06"},
    {0.00001f, "    0.1000E-04", "  0.100000E-04", " 0.100E-04"},
    {-0.001f, "   -0.1000E-02", " -0.100000E-02", "-0.100E-02"},
    {-0.0025f, "   -0.2500E-02", " -0.250000E-02", "-0.250E-02"},
    {1e30f, "    0.1000E+31", "  0.100000E+31", " 0.100E+31"},
    {kInfinity, "      Infinity", "      Infinity", "  Infinity"},
    {-kInfinity, "     -Infinity", "     -Infinity", " -Infinity"},
    {std::numeric_limits<float>::quiet_NaN(), "           NaN", "           NaN", "       NaN"},
};

TEST(FormatGeneral, WorkedValuesInTheFieldsInUse) {
  for (const auto& row : kWorked) {
    EXPECT_EQ(edit(row.value, 14, 4), row.g14_4) << row.value;
    EXPECT_EQ(edit(row.value, 14, 6), row.g14_6) << row.value;
    EXPECT_EQ(edit(row.value, 10, 3), row.g10_3) << row.value;
  }
}

struct Case {
  float value;
  int w;
  int d;
  const char* expected;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(edit(c.value, c.w, c.d), c.expected)
        << "g" << c.w << "." << c.d << " of bits " << std::hex << std::bit_cast<std::uint32_t>(c.value);
  }
}

TEST(FormatGeneral, HalfwayValuesGoToTheEvenDigit) {
  expect_cases({
      {1000.5f, 14, 4, "     1000.    "},
      {1001.5f, 14, 4, "     1002.    "},
      {0.5625f, 10, 3, " 0.562    "},
      {0.6875f, 10, 3, " 0.688    "},
      {1125.0f, 10, 3, " 0.112E+04"},
      {1135.0f, 10, 3, " 0.114E+04"},
  });
}

// Each band limit and the float just below it. A value reaching a limit
// rounds up to the next power of ten with one decimal fewer; the one below
// keeps all its decimals (or, below the lowest limit, takes the exponent form;
// at the highest, the exponent form begins).
TEST(FormatGeneral, BandLimitsAndTheFloatBelowThem) {
  const auto below = [](float limit) { return std::nextafter(limit, 0.0f); };
  // clang-format off
  expect_cases({
      {0.099995f, 14, 4, "    0.1000    "},      {below(0.099995f), 14, 4, "    0.9999E-01"},
      {0.99995f, 14, 4, "     1.000    "},       {below(0.99995f), 14, 4, "    0.9999    "},
      {9.9995f, 14, 4, "     10.00    "},        {below(9.9995f), 14, 4, "     9.999    "},
      {99.995f, 14, 4, "     100.0    "},        {below(99.995f), 14, 4, "     99.99    "},
      {999.95f, 14, 4, "     1000.    "},        {below(999.95f), 14, 4, "     999.9    "},
      {9999.5f, 14, 4, "    0.1000E+05"},        {below(9999.5f), 14, 4, "     9999.    "},

      {0.09999995f, 14, 6, "  0.100000    "},    {below(0.09999995f), 14, 6, "  0.999999E-01"},
      {0.9999995f, 14, 6, "   1.00000    "},     {below(0.9999995f), 14, 6, "  0.999999    "},
      {9.999995f, 14, 6, "   10.0000    "},      {below(9.999995f), 14, 6, "   9.99999    "},
      {99.999954f, 14, 6, "   100.000    "},     {below(99.999954f), 14, 6, "   99.9999    "},
      {999.9995f, 14, 6, "   1000.00    "},      {below(999.9995f), 14, 6, "   999.999    "},
      {9999.995f, 14, 6, "   10000.0    "},      {below(9999.995f), 14, 6, "   9999.99    "},
      {99999.95f, 14, 6, "   100000.    "},      {below(99999.95f), 14, 6, "   99999.9    "},
      {999999.5f, 14, 6, "  0.100000E+07"},      {below(999999.5f), 14, 6, "   999999.    "},

      {0.09995f, 10, 3, " 0.100    "},           {below(0.09995f), 10, 3, " 0.999E-01"},
      {0.9995f, 10, 3, "  1.00    "},            {below(0.9995f), 10, 3, " 0.999    "},
      {9.995f, 10, 3, "  10.0    "},             {below(9.995f), 10, 3, "  9.99    "},
      {99.95f, 10, 3, "  100.    "},             {below(99.95f), 10, 3, "  99.9    "},
      {999.5f, 10, 3, " 0.100E+04"},             {below(999.5f), 10, 3, "  999.    "},

      // The float nearest 99.99995 lies one step below the g14.6 limit.
      {99.99995f, 14, 6, "   99.9999    "},
  });
  // clang-format on
}

TEST(FormatGeneral, ExtremesOfSinglePrecision) {
  const float largest = std::numeric_limits<float>::max();
  const float smallest_normal = std::numeric_limits<float>::min();
  const float smallest = std::numeric_limits<float>::denorm_min();
  expect_cases({
      {largest, 14, 4, "    0.3403E+39"},
      {-largest, 14, 6, " -0.340282E+39"},
      {smallest_normal, 14, 4, "    0.1175E-37"},
      {smallest, 14, 4, "    0.1401E-44"},
      {-smallest, 10, 3, "-0.140E-44"},
  });
}

TEST(FormatGeneral, EveryNaNIsNaNWithoutSign) {
  const std::uint32_t nans[] = {
      0x7fc0'0000u,  // quiet
      0xffc0'0000u,  // quiet, sign bit set
      0x7f80'0001u,  // signalling, smallest payload
      0x7fa0'0000u,  // signalling
      0xff80'0001u,  // signalling, sign bit set
      0x7fff'ffffu,  // largest payload
      0xffff'ffffu,
  };
  for (const auto bits : nans) {
    for (const auto& f : kFieldsInUse) {
      EXPECT_EQ(edit(from_bits(bits), f.w, f.d), std::string(static_cast<std::size_t>(f.w) - 3, ' ') + "NaN")
          << std::hex << bits;
    }
  }
}

// Widths and digit counts outside the fields in use: the point drops its
// leading zero before the field overflows, and a field too narrow for its
// value (words included) is all asterisks.
TEST(FormatGeneral, NarrowFieldsAndOtherDigitCounts) {
  expect_cases({
      {0.5f, 9, 4, ".5000    "},
      {-0.5f, 11, 4, "-0.5000    "},
      {-0.5f, 10, 4, "-.5000    "},
      {-0.5f, 9, 4, "*********"},
      {0.0f, 8, 4, ".000    "},
      {0.0f, 7, 4, "*******"},
      {123.456f, 7, 4, "*******"},
      {12345.678f, 9, 4, "*********"},
      {12345.678f, 10, 4, "0.1235E+05"},
      {std::numeric_limits<float>::quiet_NaN(), 3, 4, "NaN"},
      {std::numeric_limits<float>::quiet_NaN(), 2, 4, "**"},
      {-kInfinity, 9, 4, "-Infinity"},
      {-kInfinity, 8, 4, "********"},
      // g8.1: P = 10, S = 0.95, L = 0.095, U(0) = 0.95.
      {5.0f, 8, 1, "  5.    "},
      {0.5f, 8, 1, " 0.5    "},
      {0.05f, 8, 1, " 0.5E-01"},
      {9.6f, 8, 1, " 0.1E+02"},
      // Digit counts with no limits to go by.
      {1.0f, 14, 0, "**************"},
      {1.0f, 14, 39, "**************"},
  });
}

// The reported flags, all set beforehand, are all still set afterwards: the
// editor must not clear what the program raised before it.
TEST(FormatGeneral, KeepsFlagsThatWereAlreadyRaised) {
  const float values[] = {
      0.0f, 1.0f, from_bits(1), from_bits(0x7f80'0001u), kInfinity, std::numeric_limits<float>::max(), 9999.5f};
  std::feraiseexcept(kReportedFlags);
  for (const float value : values) {
    for (const auto& f : kFieldsInUse) edit(value, f.w, f.d);
  }
  EXPECT_EQ(std::fetestexcept(kReportedFlags), kReportedFlags);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Each value in the three fields in use against the exact-decimal
// reference; edit() checks widths and flags, which start clear so that any
// flag the editor raises shows. The first 20 differences are named.
void expect_reference_texts(const std::vector<float>& values) {
  std::feclearexcept(FE_ALL_EXCEPT);
  int mismatches = 0;
  for (const float value : values) {
    for (const auto& f : kFieldsInUse) {
      const std::string got = edit(value, f.w, f.d);
      const std::string want = testsupport::reference_general(value, f.w, f.d);
      if (got != want && ++mismatches <= 20) {
        ADD_FAILURE() << "g" << f.w << "." << f.d << " of " << value << " (bits " << std::hex
                      << std::bit_cast<std::uint32_t>(value) << std::dec << "): got «" << got << "», want «" << want
                      << "»";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Random bit patterns (every kind of float) and every band limit with its
// neighbours and their negatives, in the three fields in use, against the
// exact-decimal reference.
TEST(FormatGeneral, SweepMatchesExactReference) {
  std::vector<float> values;
  for (const auto& f : kFieldsInUse) {
    for (const float limit : testsupport::band_limits(f.d)) {
      for (const float v : {std::nextafter(limit, 0.0f), limit, std::nextafter(limit, kInfinity)}) {
        values.push_back(v);
        values.push_back(-v);
      }
    }
  }
  std::mt19937 random(12345);
  for (int i = 0; i < TEXTIO_SWEEP_COUNT; ++i) values.push_back(from_bits(static_cast<std::uint32_t>(random())));

  expect_reference_texts(values);
}

// Values as data files hold them: short decimals of one to eight
// significant digits, read to the nearest float, from 10^-3 to 10^7, a
// quarter of them ending in a 5, which the float then holds a little above or
// below the midpoint of the field's digits. Each against the exact-decimal
// reference in the fields in use.
TEST(FormatGeneral, ShortDecimalsMatchExactReference) {
  std::mt19937 random(271828);
  std::vector<float> values;
  for (int i = 0; i < TEXTIO_SWEEP_COUNT / 4; ++i) {
    const int digits = 1 + static_cast<int>(random() % 8);
    std::uint64_t mantissa = 1 + random() % 9;
    for (int k = 1; k < digits; ++k) mantissa = mantissa * 10 + random() % 10;
    if (random() % 4 == 0) mantissa = mantissa / 10 * 10 + 5;  // a last digit 5
    const int exponent = static_cast<int>(random() % 11) - 3 - digits;
    const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
    float value = 0.0f;
    textio::decimal_to_binary(text.data(), text.data() + text.size(), value);
    values.push_back(value);
  }
  expect_reference_texts(values);
}

}  // namespace
