// Integer field Iw and zero-filled integer field Iw.m.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "exact_decimal.hpp"
#include "textio/field_format.hpp"

namespace {

constexpr char kUntouched = '\x7f';

// The field as the editor writes it, checking that it writes w columns and
// nothing past them.
std::string edit(std::int32_t value, int w, int m) {
  char buffer[textio::kMaxFieldWidth + 8];
  std::string(sizeof buffer, kUntouched).copy(buffer, sizeof buffer);
  EXPECT_EQ(textio::format_integer(buffer, value, w, m), w);
  for (std::size_t i = static_cast<std::size_t>(w); i < sizeof buffer; ++i) {
    EXPECT_EQ(buffer[i], kUntouched) << "wrote past column " << w << " for " << value;
  }
  return std::string(buffer, static_cast<std::size_t>(w));
}

struct IntegerCase {
  std::int32_t value;
  int w;
  int m;
  const char* expected;
};

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// clang-format off
const IntegerCase kCases[] = {
    // The fields in use: i5, i3, i3.3, i4.4.
    {7, 5, 0, "    7"}, {7, 3, 0, "  7"}, {7, 3, 3, "007"}, {7, 4, 4, "0007"},
    {12, 5, 0, "   12"}, {12, 3, 0, " 12"}, {12, 3, 3, "012"}, {12, 4, 4, "0012"},
    {0, 5, 0, "    0"}, {0, 3, 0, "  0"}, {0, 3, 3, "000"}, {0, 4, 4, "0000"},
    {-7, 5, 0, "   -7"}, {-7, 3, 0, " -7"}, {-7, 3, 3, "***"}, {-7, 4, 4, "****"},
    {12345, 5, 0, "12345"}, {12345, 3, 0, "***"}, {12345, 3, 3, "***"}, {12345, 4, 4, "****"},
    // Iw.1 is Iw; the sign stands before the zeros; the extremes.
    {0, 5, 1, "    0"}, {-7, 6, 3, "  -007"}, {-12345, 6, 0, "-12345"}, {-12345, 5, 0, "*****"},
    {kMax, 10, 0, "2147483647"}, {kMin, 11, 0, "-2147483648"}, {kMin, 10, 0, "**********"},
    {kMin, 14, 12, " -002147483648"}, {5, 3, 4, "***"}, {5, 1, kMax, "*"},
};
// clang-format on

TEST(FormatInteger, TableOfCases) {
  for (const auto& c : kCases) {
    EXPECT_EQ(edit(c.value, c.w, c.m), c.expected) << c.value << " in i" << c.w << "." << c.m;
  }
}

// Random values in the fields in use and in wide ones, against the
// reference that counts out the digits itself.
TEST(FormatInteger, SweepMatchesReference) {
  struct Field {
    int w;
    int m;
  };
  const Field fields[] = {{5, 0}, {3, 0}, {3, 3}, {4, 4}, {11, 0}, {12, 11}};
  std::mt19937 random(20240611);
  for (int i = 0; i < TEXTIO_SWEEP_COUNT / 10; ++i) {
    // Magnitudes of every size, not only ten-digit ones.
    const auto value = static_cast<std::int32_t>(random()) >> (random() % 32);
    for (const auto& f : fields) {
      const std::string got = edit(value, f.w, f.m);
      const std::string want = testsupport::reference_integer(value, f.w, f.m);
      if (got != want) {
        ADD_FAILURE() << value << " in i" << f.w << "." << f.m << ": got «" << got << "», want «" << want << "»";
        return;
      }
    }
  }
}

}  // namespace
