// Real field conversion: the field text as the read statement has cut it out
// of its record (an f14.0 field from the console line of 20 digits arrives
// as its first 14, the line 2,5 as "2"). Results are compared by bit
// pattern, so the signs of zeros and NaNs count.
#include "exact_decimal.hpp"
#include "textio/field_scan.hpp"
#include "visible_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <span>
#include <string>
#include <string_view>

// Every allocation of this test program is counted, so that a test can show
// that a conversion allocates nothing, however long its field.
namespace {
std::size_t allocation_count = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocation_count;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocation_count;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

using textio::ScanStatus;
using namespace std::string_literals;

constexpr std::uint32_t kPlusZero = 0x0000'0000u;
constexpr std::uint32_t kMinusZero = 0x8000'0000u;
constexpr std::uint32_t kPlusInfinity = 0x7F80'0000u;
constexpr std::uint32_t kMinusInfinity = 0xFF80'0000u;
constexpr std::uint32_t kQuietNan = 0x7FC0'0000u;
constexpr std::uint32_t kMinusQuietNan = 0xFFC0'0000u;
constexpr std::uint32_t kLargestFinite = 0x7F7F'FFFFu;
constexpr std::uint32_t kSmallestNormal = 0x0080'0000u;
constexpr std::uint32_t kLargestSubnormal = 0x007F'FFFFu;
constexpr std::uint32_t kUntouched = 0x1234'5678u;

constexpr std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

struct RealCase {
  std::string field;
  int decimals;
  ScanStatus status;
  std::uint32_t bits;  // checked only when status is ok
};

void expect_cases(std::span<const RealCase> cases) {
  for (const RealCase& c : cases) {
    SCOPED_TRACE("field " + testsupport::visible_text(c.field) + " decimals " +
                 std::to_string(c.decimals));
    float out = std::bit_cast<float>(kUntouched);
    EXPECT_EQ(textio::scan_real(c.field, c.decimals, out), c.status);
    EXPECT_EQ(bits(out), c.status == ScanStatus::ok ? c.bits : kUntouched);
  }
}

TEST(ScanReal, ConsoleRepliesAsCutToFourteenCharacters) {
  const RealCase cases[] = {
      {"2", 0, ScanStatus::ok, bits(2.0f)},
      {"2.5", 0, ScanStatus::ok, bits(2.5f)},
      {"1e3", 0, ScanStatus::ok, bits(1000.0f)},
      {"1.5D2", 0, ScanStatus::ok, bits(150.0f)},
      {"1.5-3", 0, ScanStatus::ok, bits(0.0015f)},
      {"", 0, ScanStatus::ok, kPlusZero},
      {"abc", 0, ScanStatus::bad_value, 0},
      // 20 digits: the field holds the first 14; 12345678901234 lies between
      // 11773756 and 11773757 times 2^20, above the midpoint.
      {"12345678901234", 0, ScanStatus::ok, bits(12345679020032.0f)},
      {"2", 0, ScanStatus::ok, bits(2.0f)},  // the line 2,5: the comma ended the field
      {"-", 0, ScanStatus::ok, kPlusZero},
      {"-0", 0, ScanStatus::ok, kMinusZero},
      {"inf", 0, ScanStatus::ok, kPlusInfinity},
      {"-NaN", 0, ScanStatus::ok, kMinusQuietNan},
      {"1e", 0, ScanStatus::bad_value, 0},
      {"1e40", 0, ScanStatus::ok, kPlusInfinity},
  };
  expect_cases(cases);
}

TEST(ScanReal, InMemoryRecordFields) {
  const RealCase cases[] = {
      {"1.234567890123", 0, ScanStatus::ok, bits(1.2345679f)},  // first 14 characters
      {"2,5", 0, ScanStatus::bad_value, 0},  // a comma is no field end in memory
      {"", 0, ScanStatus::ok, kPlusZero},     // a field beyond the record's text
      {"    0.5", 0, ScanStatus::ok, bits(0.5f)},
  };
  expect_cases(cases);
}

TEST(ScanReal, MantissaForms) {
  const RealCase cases[] = {
      {"1 2 . 5", 0, ScanStatus::ok, bits(12.5f)},  // blanks count for nothing
      {"  +1.5  ", 0, ScanStatus::ok, bits(1.5f)},
      {"-  2.5", 0, ScanStatus::ok, bits(-2.5f)},
      {".5", 0, ScanStatus::ok, bits(0.5f)},
      {"5.", 0, ScanStatus::ok, bits(5.0f)},
      {"000123", 0, ScanStatus::ok, bits(123.0f)},
      {"0.00125", 0, ScanStatus::ok, bits(0.00125f)},
      {"0.000", 0, ScanStatus::ok, kPlusZero},
      {"-0.0e5", 0, ScanStatus::ok, kMinusZero},
      // A mantissa without digits reads as 0 and keeps its sign; a sign
      // followed by nothing but blanks gives +0.
      {".", 0, ScanStatus::ok, kPlusZero},
      {"-.", 0, ScanStatus::ok, kMinusZero},
      {"-E5", 0, ScanStatus::ok, kMinusZero},
      {"E5", 0, ScanStatus::ok, kPlusZero},
      {" - . e 3", 0, ScanStatus::ok, kMinusZero},
      {"-   ", 0, ScanStatus::ok, kPlusZero},
      {"+", 0, ScanStatus::ok, kPlusZero},
      {"      ", 0, ScanStatus::ok, kPlusZero},
      {"1.2.3", 0, ScanStatus::bad_value, 0},
      {"1,5", 0, ScanStatus::bad_value, 0},
      {"1x", 0, ScanStatus::bad_value, 0},
      {"$1", 0, ScanStatus::bad_value, 0},
      {"0x10", 0, ScanStatus::bad_value, 0},
      {"\t1", 0, ScanStatus::bad_value, 0},
      {"1\t", 0, ScanStatus::bad_value, 0},
      {"1\0"s, 0, ScanStatus::bad_value, 0},  // a NUL ends only integer digits
      {"--1", 0, ScanStatus::ok, kMinusZero},  // the second sign begins the exponent
      {"+-", 0, ScanStatus::bad_value, 0},
  };
  expect_cases(cases);
}

TEST(ScanReal, ExponentForms) {
  const RealCase cases[] = {
      {"1.5e2", 0, ScanStatus::ok, bits(150.0f)},
      {"1.5E2", 0, ScanStatus::ok, bits(150.0f)},
      {"1.5d2", 0, ScanStatus::ok, bits(150.0f)},
      {"1.5q2", 0, ScanStatus::ok, bits(150.0f)},
      {"1.5Q+2", 0, ScanStatus::ok, bits(150.0f)},
      {"1.5E 2", 0, ScanStatus::ok, bits(150.0f)},  // blanks after the letter
      {"1e 1 0", 0, ScanStatus::ok, bits(1e10f)},   // and between exponent digits
      {"1e00000000000000000000009", 0, ScanStatus::ok, bits(1e9f)},
      // A sign in the mantissa begins the exponent.
      {"1.5+2", 0, ScanStatus::ok, bits(150.0f)},
      {"25-1", 0, ScanStatus::ok, bits(2.5f)},
      {"-25 - 1", 0, ScanStatus::ok, bits(-2.5f)},
      // A sign followed only by blanks gives the exponent 0.
      {"1.5e-  ", 0, ScanStatus::ok, bits(1.5f)},
      {"1.5-  ", 0, ScanStatus::ok, bits(1.5f)},
      // Nothing left after the letter or the sign.
      {"1E", 0, ScanStatus::bad_value, 0},
      {"1e+", 0, ScanStatus::bad_value, 0},
      {"1e   ", 0, ScanStatus::bad_value, 0},
      {"1e  -", 0, ScanStatus::bad_value, 0},
      {"1.5-", 0, ScanStatus::bad_value, 0},
      {"e", 0, ScanStatus::bad_value, 0},
      {"-e", 0, ScanStatus::bad_value, 0},
      // Only digits and blanks after the exponent's sign.
      {"1e5.0", 0, ScanStatus::bad_value, 0},
      {"1e5e", 0, ScanStatus::bad_value, 0},
      {"1e+-5", 0, ScanStatus::bad_value, 0},
      {"1.5-+3", 0, ScanStatus::bad_value, 0},
      {"1e5,", 0, ScanStatus::bad_value, 0},
  };
  expect_cases(cases);
}

TEST(ScanReal, ExponentRangeAfterImpliedDecimals) {
  const RealCase cases[] = {
      {"1e9999", 0, ScanStatus::ok, kPlusInfinity},
      {"-1e9999", 0, ScanStatus::ok, kMinusInfinity},
      {"1e-9999", 0, ScanStatus::ok, kPlusZero},
      {"0e9999", 0, ScanStatus::ok, kPlusZero},
      {"1e10000", 0, ScanStatus::bad_value, 0},
      {"1e-10000", 0, ScanStatus::bad_value, 0},
      {"0e10000", 0, ScanStatus::bad_value, 0},
      {"e10000", 0, ScanStatus::bad_value, 0},
      // Exponent digits beyond any integer width stay too large; wrapping at
      // 2^32 or 2^64 would give 0 or 1.
      {"1e4294967296", 0, ScanStatus::bad_value, 0},
      {"1e18446744073709551617", 0, ScanStatus::bad_value, 0},
      {"1e-" + std::string(400, '9'), 0, ScanStatus::bad_value, 0},
      // The limit holds for the written exponent, not for the value's size.
      {"1234e9999", 0, ScanStatus::ok, kPlusInfinity},
      {"0.0001e-9999", 0, ScanStatus::ok, kPlusZero},
      {"1e9999", 1, ScanStatus::ok, kPlusInfinity},  // 9998 after the adjustment
      {"1e-9999", 1, ScanStatus::bad_value, 0},       // -10000 after the adjustment
      {"1.e-9999", 1, ScanStatus::ok, kPlusZero},     // a point: no adjustment
      {"5", 9999, ScanStatus::ok, kPlusZero},
      {"5", 10000, ScanStatus::bad_value, 0},
      {"1e4294967296", -2147483647, ScanStatus::bad_value, 0},
  };
  expect_cases(cases);
}

TEST(ScanReal, ImpliedDecimalsApplyOnlyWithoutPoint) {
  const RealCase cases[] = {
      {"12345", 2, ScanStatus::ok, bits(123.45f)},
      {"123.45", 2, ScanStatus::ok, bits(123.45f)},
      {"12345.", 2, ScanStatus::ok, bits(12345.0f)},
      {"1 2 3 4 5", 2, ScanStatus::ok, bits(123.45f)},
      {"1e2", 1, ScanStatus::ok, bits(10.0f)},
      {"15-1", 1, ScanStatus::ok, bits(0.15f)},
      {"-25", 1, ScanStatus::ok, bits(-2.5f)},
      {"   ", 3, ScanStatus::ok, kPlusZero},
      {"0", 3, ScanStatus::ok, kPlusZero},
  };
  expect_cases(cases);
}

TEST(ScanReal, InfinityAndNanWords) {
  const RealCase cases[] = {
      {"inf", 0, ScanStatus::ok, kPlusInfinity},
      {"+Inf", 0, ScanStatus::ok, kPlusInfinity},
      {"-inf", 0, ScanStatus::ok, kMinusInfinity},
      {" -  INFINITY", 0, ScanStatus::ok, kMinusInfinity},
      {"Infinity   ", 0, ScanStatus::ok, kPlusInfinity},
      {"nan", 0, ScanStatus::ok, kQuietNan},
      {"+NaN", 0, ScanStatus::ok, kQuietNan},
      {"-nan", 0, ScanStatus::ok, kMinusQuietNan},
      {"nan(abc123)", 0, ScanStatus::ok, kQuietNan},
      {"-NAN(0x1f)", 0, ScanStatus::ok, kMinusQuietNan},
      {"nan()", 0, ScanStatus::ok, kQuietNan},
      // After the first blank: letters, digits and blanks.
      {"inf abc", 0, ScanStatus::ok, kPlusInfinity},
      {"nan x", 0, ScanStatus::ok, kQuietNan},
      {"inf 12 ab", 0, ScanStatus::ok, kPlusInfinity},
      {"nan(a) b", 0, ScanStatus::ok, kQuietNan},
      {"inf", 3, ScanStatus::ok, kPlusInfinity},  // implied decimals play no part
      // Not a word.
      {"in", 0, ScanStatus::bad_value, 0},
      {"-na", 0, ScanStatus::bad_value, 0},
      {"infi", 0, ScanStatus::bad_value, 0},
      {"infinit", 0, ScanStatus::bad_value, 0},
      {"infinityy", 0, ScanStatus::bad_value, 0},
      {"nanx", 0, ScanStatus::bad_value, 0},
      {"i nf", 0, ScanStatus::bad_value, 0},
      {"inf-", 0, ScanStatus::bad_value, 0},
      {"inf.", 0, ScanStatus::bad_value, 0},
      {"inf x-y", 0, ScanStatus::bad_value, 0},
      {"inf,", 0, ScanStatus::bad_value, 0},
      // Parentheses: only after nan, letters and digits inside, closed, once.
      {"inf(1)", 0, ScanStatus::bad_value, 0},
      {"infinity()", 0, ScanStatus::bad_value, 0},
      {"nan(a b)", 0, ScanStatus::bad_value, 0},
      {"nan(abc", 0, ScanStatus::bad_value, 0},
      {"nan(", 0, ScanStatus::bad_value, 0},
      {"nan)", 0, ScanStatus::bad_value, 0},
      {"nan x)", 0, ScanStatus::bad_value, 0},
      {"nan(a)(b)", 0, ScanStatus::bad_value, 0},
      {"nan((a))", 0, ScanStatus::bad_value, 0},
      {"nan(a-b)", 0, ScanStatus::bad_value, 0},
  };
  expect_cases(cases);
}

// The flags the orderly stop reports.
constexpr int kReportedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

TEST(ScanReal, RaisesOverflowAndUnderflowOnlyWhereTheValueIsOutOfRange) {
  struct FlagCase {
    std::string field;
    std::uint32_t bits;
    int flags;
  };
  const FlagCase cases[] = {
      {"1e40", kPlusInfinity, FE_OVERFLOW},
      {"-1e40", kMinusInfinity, FE_OVERFLOW},
      {"1e9999", kPlusInfinity, FE_OVERFLOW},
      {"3.4028236e38", kPlusInfinity, FE_OVERFLOW},  // past the midpoint to 2^128
      {"3.4028235e38", kLargestFinite, 0},
      {"1e38", bits(1e38f), 0},
      {"0.0001e42", bits(1e38f), 0},  // leading zeros do not count towards the size
      {"1e-50", kPlusZero, FE_UNDERFLOW},
      {"-1e-50", kMinusZero, FE_UNDERFLOW},
      {"0." + std::string(60, '0') + "1", kPlusZero, FE_UNDERFLOW},
      {"1e-46", kPlusZero, FE_UNDERFLOW},
      {"7e-46", kPlusZero, FE_UNDERFLOW},      // below 2^-150 = 7.0065e-46
      {"7.1e-46", 0x0000'0001u, FE_UNDERFLOW},  // above it: the smallest subnormal
      {"1e-40", 0x0001'16C2u, FE_UNDERFLOW},    // 1e-40 * 2^149 = 71362.38...
      {"1.1754942e-38", kLargestSubnormal, FE_UNDERFLOW},
      {"1.17549435e-38", kSmallestNormal, 0},
      {"1.5", bits(1.5f), 0},
      {"0e-50", kPlusZero, 0},  // zero digits are no underflow
      {"-0", kMinusZero, 0},
      {"inf", kPlusInfinity, 0},
      {"nan", kQuietNan, 0},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE("field " + testsupport::visible_text(c.field));
    std::feclearexcept(FE_ALL_EXCEPT);
    float out = 0.0f;
    EXPECT_EQ(textio::scan_real(c.field, 0, out), ScanStatus::ok);
    EXPECT_EQ(std::fetestexcept(kReportedFlags), c.flags);
    EXPECT_EQ(bits(out), c.bits);
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  float out = 0.0f;
  EXPECT_EQ(textio::scan_real("1e", 0, out), ScanStatus::bad_value);
  EXPECT_EQ(std::fetestexcept(kReportedFlags), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// The first few mismatches of a sweep, as failures; the rest only counted.
class MismatchLog {
 public:
  void check(const std::string& field, int decimals, std::uint32_t expected) {
    float out = std::bit_cast<float>(kUntouched);
    const ScanStatus status = textio::scan_real(field, decimals, out);
    if (status == ScanStatus::ok && bits(out) == expected) return;
    if (++count_ <= kShown) {
      ADD_FAILURE() << "field " << testsupport::visible_text(field) << " decimals " << decimals
                    << ": status " << static_cast<int>(status) << " bits " << std::hex
                    << bits(out) << ", expected bits " << expected;
    }
  }
  long count() const { return count_; }

 private:
  static constexpr long kShown = 10;
  long count_ = 0;
};

// Bit patterns at the ends of the ranges, read in every sweep.
constexpr std::uint32_t kBoundaryPatterns[] = {
    0x0000'0000u, 0x0000'0001u, 0x0000'0002u, 0x0000'0003u, 0x007F'FFFEu,
    kLargestSubnormal, kSmallestNormal, 0x0080'0001u, 0x3F7F'FFFFu, 0x3F80'0000u,
    0x3F80'0001u, 0x4B7F'FFFFu, 0x4B80'0000u, 0x7F7F'FFFEu, kLargestFinite,
};

TEST(ScanReal, NineSignificantDigitsReadBackToTheSameFloat) {
  std::mt19937 random(20240611u);
  MismatchLog log;
  const long sweep = TEXTIO_SWEEP_COUNT;
  long boundary = 0;
  for (long i = 0; i < sweep; ++i) {
    std::uint32_t pattern = 0;
    if (boundary < static_cast<long>(std::size(kBoundaryPatterns))) {
      pattern = kBoundaryPatterns[boundary++] | (i % 2 == 0 ? 0u : 0x8000'0000u);
    } else {
      do pattern = static_cast<std::uint32_t>(random());
      while ((pattern & kPlusInfinity) == kPlusInfinity);
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, std::bit_cast<float>(pattern),
                                       std::chars_format::scientific, 8);
    std::string field(text, written.ptr);  // such as -1.2345678e+09
    int decimals = 0;
    switch (i % 4) {
      case 1:  // another exponent letter, blanks around and inside
        field[field.find('e')] = "DQdq"[(i / 4) % 4];
        field = "  " + field.substr(0, 4) + " " + field.substr(4) + " ";
        break;
      case 2:  // no point: its place given by the implied decimals
        field.erase(field.find('.'), 1);
        decimals = 8;
        break;
      case 3:  // the exponent begun by its sign alone
        field.erase(field.find('e'), 1);
        break;
      default:
        break;
    }
    log.check(field, decimals, pattern);
  }
  EXPECT_EQ(log.count(), 0);
}

// A decimal written out exactly as digits times a power of ten.
struct ExactDecimal {
  std::string digits;
  int power10;
};

// The midpoint between the positive float with this bit pattern and the next
// one up (for the largest finite value: the threshold to infinity).
ExactDecimal midpoint_above(std::uint32_t pattern) {
  const testsupport::Decimal midpoint = testsupport::midpoint_above(pattern);
  return {std::string(midpoint.digits, static_cast<std::size_t>(midpoint.count)), midpoint.point - midpoint.count};
}

// d.ddd...e<power>: the field form of digits times 10^power10.
std::string scientific_field(const ExactDecimal& value) {
  const int power = value.power10 + static_cast<int>(value.digits.size()) - 1;
  return value.digits.substr(0, 1) + "." + value.digits.substr(1) + "e" + std::to_string(power);
}

// The value plus one unit in the digit `zeros` + 1 places past its last digit.
ExactDecimal nudged_up(ExactDecimal value, int zeros) {
  value.digits += std::string(static_cast<std::size_t>(zeros), '0') + "1";
  value.power10 -= zeros + 1;
  return value;
}

// The value minus one unit `nines` places past its last digit: its last
// nonzero digit lowered by one, followed by nines.
ExactDecimal nudged_down(ExactDecimal value, int nines) {
  while (value.digits.back() == '0') {
    value.digits.pop_back();
    ++value.power10;
  }
  --value.digits.back();
  value.digits += std::string(static_cast<std::size_t>(nines), '9');
  value.power10 -= nines;
  return value;
}

std::uint32_t even_of(std::uint32_t pattern) { return pattern % 2 == 0 ? pattern : pattern + 1; }

TEST(ScanReal, MidpointsRoundToEvenAndAnyExcessDecidesTheDirection) {
  std::mt19937 random(7u);
  std::uniform_int_distribution<std::uint32_t> finite_positive(0, kLargestFinite);
  MismatchLog log;
  const long sweep = TEXTIO_SWEEP_COUNT / 10;
  for (long i = 0; i < sweep; ++i) {
    const std::uint32_t pattern = i < static_cast<long>(std::size(kBoundaryPatterns))
                                      ? kBoundaryPatterns[i]
                                      : finite_positive(random);
    const ExactDecimal midpoint = midpoint_above(pattern);
    const std::string sign = i % 2 == 0 ? "" : "-";
    const std::uint32_t sign_bit = i % 2 == 0 ? 0u : 0x8000'0000u;
    log.check(sign + scientific_field(midpoint), 0, even_of(pattern) | sign_bit);
    log.check(sign + scientific_field(nudged_up(midpoint, 30)), 0, (pattern + 1) | sign_bit);
    log.check(sign + scientific_field(nudged_down(midpoint, 30)), 0, pattern | sign_bit);
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(ScanReal, DigitsFarOutDecideRounding) {
  // 1 + 2^-24, halfway between 1 and the next float up, written out by hand.
  const std::string one_midpoint = "1.000000059604644775390625";
  const std::string zeros(200, '0');
  const RealCase cases[] = {
      {one_midpoint, 0, ScanStatus::ok, 0x3F80'0000u},
      {one_midpoint + zeros, 0, ScanStatus::ok, 0x3F80'0000u},
      {one_midpoint + zeros + "1", 0, ScanStatus::ok, 0x3F80'0001u},
      {"1.000000059604644775390624" + std::string(200, '9'), 0, ScanStatus::ok, 0x3F80'0000u},
      {"-" + one_midpoint + zeros + "1", 0, ScanStatus::ok, 0xBF80'0001u},
      {"1000000059604644775390625" + zeros + "1e-225", 0, ScanStatus::ok, 0x3F80'0001u},
      {"1" + std::string(300, '0') + "e-300", 0, ScanStatus::ok, 0x3F80'0000u},
      {"0." + std::string(300, '0') + "1e301", 0, ScanStatus::ok, 0x3F80'0000u},
      {std::string(400, '9') + "e-400", 0, ScanStatus::ok, 0x3F80'0000u},
      // Implied decimals on a long field: the last 250 digits become decimals.
      {"1000000059604644775390625" + std::string(225, '0') + "1", 250, ScanStatus::ok,
       0x3F80'0001u},
  };
  expect_cases(cases);

  // Midpoints whose exact decimals are longest: at the bottom of the
  // subnormals, between the subnormals and the normals, and at the top.
  for (const std::uint32_t pattern : {0x0000'0000u, 0x0000'0001u, 0x007F'FFFFu, 0x0080'0000u,
                                      0x7F7F'FFFEu, kLargestFinite}) {
    const ExactDecimal midpoint = midpoint_above(pattern);
    SCOPED_TRACE("midpoint above the pattern " + std::to_string(pattern));
    // In fixed form for small values: leading zeros after the point.
    const std::string fixed =
        midpoint.power10 < 0
            ? "0." + std::string(static_cast<std::size_t>(-midpoint.power10) - midpoint.digits.size(), '0') +
                  midpoint.digits
            : midpoint.digits + std::string(static_cast<std::size_t>(midpoint.power10), '0');
    const RealCase long_cases[] = {
        {fixed, 0, ScanStatus::ok, even_of(pattern)},
        {fixed + (midpoint.power10 < 0 ? "" : ".") + zeros + "1", 0, ScanStatus::ok, pattern + 1},
        {scientific_field(nudged_down(midpoint, 300)), 0, ScanStatus::ok, pattern},
    };
    expect_cases(long_cases);
  }
}

// Fields longer than the digits kept for rounding (leading zeros, blanks).
TEST(ScanReal, LongFieldsFollowTheSameRules) {
  const std::string zeros(150, '0');
  const std::string blanks(150, ' ');
  const RealCase cases[] = {
      {zeros + "1.5", 0, ScanStatus::ok, bits(1.5f)},
      {"-" + zeros + "2.5e1", 0, ScanStatus::ok, bits(-25.0f)},
      {"0." + zeros + "15e151", 0, ScanStatus::ok, bits(1.5f)},
      {"1" + zeros + "e-150", 0, ScanStatus::ok, bits(1.0f)},
      {"1.5" + blanks, 0, ScanStatus::ok, bits(1.5f)},
      {"1" + blanks + "." + blanks + "5", 0, ScanStatus::ok, bits(1.5f)},
      {"12345" + blanks, 2, ScanStatus::ok, bits(123.45f)},
      {"1.5e" + blanks + "-" + blanks + "1", 0, ScanStatus::ok, bits(0.15f)},
      {zeros + "." + zeros, 0, ScanStatus::ok, kPlusZero},
      {"-" + zeros + zeros, 0, ScanStatus::ok, kMinusZero},
      {"inf" + blanks + "x", 0, ScanStatus::ok, kPlusInfinity},
      {"1.2.3" + blanks, 0, ScanStatus::bad_value, 0},
      {zeros + "x", 0, ScanStatus::bad_value, 0},
      {"1" + blanks + "e", 0, ScanStatus::bad_value, 0},
  };
  expect_cases(cases);
}

// Runs of digits are copied eight at a time until the kept digits near their
// cap; then the rest goes digit by digit. Leading zeros (which fill the copy
// but are not kept), the point and the 120th kept digit land on each side of
// that handover here. 1 + 2^-24 is the midpoint between 1 and the next float
// up: ties go to even (1), any nonzero digit after it rounds up.
TEST(ScanReal, RoundingHoldsWhereverTheDigitsReachTheCap) {
  const std::string midpoint_digits = "1000000059604644775390625";
  std::vector<RealCase> cases;
  for (const std::size_t leading : {0u, 7u, 8u, 95u, 100u, 111u, 112u, 113u, 119u, 120u, 121u, 130u}) {
    for (const std::size_t trailing : {0u, 86u, 87u, 88u, 94u, 95u, 96u, 103u}) {
      const std::string zeros = std::string(leading, '0');
      const std::string tail = std::string(trailing, '0');
      // Point right after the leading 1.
      const std::string whole = zeros + midpoint_digits.substr(0, 1) + "." + midpoint_digits.substr(1) + tail;
      cases.push_back({whole, 0, ScanStatus::ok, 0x3F80'0000u});
      cases.push_back({whole + "1", 0, ScanStatus::ok, 0x3F80'0001u});
      // Point before the leading zeros: the exponent brings the 1 back.
      const std::string power = "e" + std::to_string(leading + 1);
      const std::string fraction = "0." + zeros + midpoint_digits + tail;
      cases.push_back({fraction + power, 0, ScanStatus::ok, 0x3F80'0000u});
      cases.push_back({fraction + "1" + power, 0, ScanStatus::ok, 0x3F80'0001u});
      // Point after the last digit, and no point with implied decimals.
      const std::string digits = zeros + midpoint_digits + tail;
      const std::string scale = std::to_string(midpoint_digits.size() - 1 + trailing);
      cases.push_back({digits + ".e-" + scale, 0, ScanStatus::ok, 0x3F80'0000u});
      cases.push_back({digits + "1", static_cast<int>(midpoint_digits.size() + trailing), ScanStatus::ok,
                       0x3F80'0001u});
      // A blank just before the first significant digit.
      const std::string longer_scale = std::to_string(midpoint_digits.size() + trailing);
      cases.push_back({zeros + " " + midpoint_digits + tail + "1e-" + longer_scale, 0, ScanStatus::ok,
                       0x3F80'0001u});
    }
  }
  expect_cases(cases);
}

TEST(ScanReal, TenMillionDigitFieldsConvertWithoutAllocating) {
  constexpr std::size_t kDigits = 10'000'000;
  // 1/9 rounded to single precision: 2^27 / 9 = 14913080.89 rounds to
  // 14913081, a 24-bit significand times 2^-27, so the biased exponent is
  // 127 - 4.
  constexpr std::uint32_t kNinth = (123u << 23) | (14913081u - (1u << 23));
  std::string field;
  field.reserve(kDigits + 8);
  struct LongCase {
    std::string prefix;
    char digit;
    std::string suffix;
    std::uint32_t bits;
    int flags;
  };
  const LongCase cases[] = {
      {"", '9', "", kPlusInfinity, FE_OVERFLOW},
      {"-", '7', "", kMinusInfinity, FE_OVERFLOW},
      {"0.", '0', "1", kPlusZero, FE_UNDERFLOW},
      {"0.", '1', "", kNinth, 0},
      {"0.", '1', "e9999", kPlusInfinity, FE_OVERFLOW},
  };
  for (const LongCase& c : cases) {
    field = c.prefix;
    field.append(kDigits, c.digit);
    field += c.suffix;
    SCOPED_TRACE("field " + testsupport::visible_text(field));
    std::feclearexcept(FE_ALL_EXCEPT);
    float out = 0.0f;
    const std::size_t allocations_before = allocation_count;
    EXPECT_EQ(textio::scan_real(field, 0, out), ScanStatus::ok);
    EXPECT_EQ(allocation_count, allocations_before);
    EXPECT_EQ(std::fetestexcept(kReportedFlags), c.flags);
    EXPECT_EQ(bits(out), c.bits);
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
