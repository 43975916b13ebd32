// Real field conversion: the field text as the read statement has cut it out
// of its record (an f14.0 field from the console line of 20 digits arrives
// as its first 14, the line 2,5 as "2"). Results are compared by bit
// pattern, so the signs of zeros and NaNs count.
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

#include "exact_decimal.hpp"
#include "textio/field_scan.hpp"
#include "visible_text.hpp"

// Every allocation of this test program is counted, so that a test can show
// that a conversion allocates nothing, however long its field.
namespace {
std::size_t allocation_count = 0;
// Every delete frees through this one function, kept out of line: with
// free() inlined into a delete beside operator new, GCC warns of a mismatch.
[[gnu::noinline]] void release(void* block) noexcept { std::free(block); }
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
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }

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
    SCOPED_TRACE("field " + testsupport::visible_text(c.field) + " decimals " + std::to_string(c.decimals));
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
  // clang-format off
  const RealCase cases[] = {
      {"1.234567890123", 0, ScanStatus::ok, bits(1.2345679f)},  // first 14 characters
      {"2,5", 0, ScanStatus::bad_value, 0},  // a comma is no field end in memory
      {"", 0, ScanStatus::ok, kPlusZero},     // a field beyond the record's text
      {"    0.5", 0, ScanStatus::ok, bits(0.5f)},
  };
  // clang-format on
  expect_cases(cases);
}

TEST(ScanReal, MantissaForms) {
  // clang-format off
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
  // clang-format on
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
  // clang-format off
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
  // clang-format on
  expect_cases(cases);
}

TEST(ScanReal, ImpliedDecimalsApplyOnlyWithoutPoint) {
  // clang-format off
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
  // clang-format on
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
  // clang-format off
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
  // clang-format on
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
      ADD_FAILURE() << "field " << testsupport::visible_text(field) << " decimals " << decimals << ": status "
                    << static_cast<int>(status) << " bits " << std::hex << bits(out) << ", expected bits " << expected;
    }
  }
  long count() const { return count_; }

 private:
  static constexpr long kShown = 10;
  long count_ = 0;
};

// Bit patterns at the ends of the ranges, read in every sweep.
// clang-format off
constexpr std::uint32_t kBoundaryPatterns[] = {
    0x0000'0000u, 0x0000'0001u, 0x0000'0002u, 0x0000'0003u, 0x007F'FFFEu,
    kLargestSubnormal, kSmallestNormal, 0x0080'0001u, 0x3F7F'FFFFu, 0x3F80'0000u,
    0x3F80'0001u, 0x4B7F'FFFFu, 0x4B80'0000u, 0x7F7F'FFFEu, kLargestFinite,
};
// clang-format on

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
    const auto written =
        std::to_chars(text, text + sizeof text, std::bit_cast<float>(pattern), std::chars_format::scientific, 8);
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

// The shortest decimals that name a float again have few digits: most
// convert by one float operation (a significand up to 2^24, a power of ten
// up to 10^10), the others just past those limits. Written plainly, in
// exponent form, in fixed form (long runs of zeros for the smallest, every
// digit for the largest), and in fixed form without its point, the implied
// decimals telling where it stood.
TEST(ScanReal, ShortestDecimalsReadBackToTheSameFloat) {
  std::mt19937 random(20261217u);
  MismatchLog log;
  const long sweep = TEXTIO_SWEEP_COUNT;
  for (long i = 0; i < sweep; ++i) {
    std::uint32_t pattern = 0;
    do pattern = static_cast<std::uint32_t>(random());
    while ((pattern & kPlusInfinity) == kPlusInfinity);
    const float value = std::bit_cast<float>(pattern);
    char text[64];
    std::to_chars_result written{};
    switch (i % 4) {
      case 0:
        written = std::to_chars(text, text + sizeof text, value);
        break;
      case 1:
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
        break;
      default:
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        break;
    }
    std::string field(text, written.ptr);
    int decimals = 0;
    const std::size_t point = field.find('.');
    if (i % 4 == 3 && point != std::string::npos) {
      decimals = static_cast<int>(field.size() - point - 1);
      field.erase(point, 1);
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

ExactDecimal from_support(const testsupport::Decimal& value) {
  return {std::string(value.digits, static_cast<std::size_t>(value.count)), value.point - value.count};
}

// The exact value of the positive float with this bit pattern.
ExactDecimal exact_value(std::uint32_t pattern) { return from_support(testsupport::exact_decimal(pattern)); }

// The midpoint between the positive float with this bit pattern and the next
// one up (for the largest finite value: the threshold to infinity).
ExactDecimal midpoint_above(std::uint32_t pattern) { return from_support(testsupport::midpoint_above(pattern)); }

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
    const std::uint32_t pattern =
        i < static_cast<long>(std::size(kBoundaryPatterns)) ? kBoundaryPatterns[i] : finite_positive(random);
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
  // clang-format off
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
  // clang-format on
  expect_cases(cases);

  // Midpoints whose exact decimals are longest: at the bottom of the
  // subnormals, between the subnormals and the normals, and at the top.
  for (const std::uint32_t pattern :
       {0x0000'0000u, 0x0000'0001u, 0x007F'FFFFu, 0x0080'0000u, 0x7F7F'FFFEu, kLargestFinite}) {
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

// The conversion's seams: 19 significant digits fit the 64-bit significand,
// a 20th is dropped and decided on by bounds; the fast path ends at the
// significand 2^24 and at 10^10; below the smallest subnormal and above the
// largest finite float the value leaves the range. Every decimal here is
// made from the exact value of a float, or from the exact midpoint above it,
// so each row's result follows from where the decimal lies between them.
namespace seams {

// Bit patterns: 2^24, the fast path's largest significand, and 10^10, its
// largest power of ten; 2^60 and 2^64, whose values and midpoints have 19
// and 20 digits; pi, with more than 20 digits in its value and midpoint.
constexpr std::uint32_t kOne = 0x3F80'0000u;
constexpr std::uint32_t kTwoTo24 = 0x4B80'0000u;
constexpr std::uint32_t kTenTo10 = 0x5015'02F9u;
constexpr std::uint32_t kTwoTo60 = 0x5D80'0000u;
constexpr std::uint32_t kTwoTo64 = 0x5F80'0000u;
constexpr std::uint32_t kPi = 0x4049'0FDBu;
constexpr std::uint32_t kSmallestSubnormal = 0x0000'0001u;

enum class Of { value, midpoint };  // the float's exact value, or the midpoint above it

// What is done to that decimal, n telling how much: whole keeps it (n its
// count of significant digits, checked); cut_down keeps its first n digits,
// cut_up those raised by one in the last; above puts a 1 after n zeros
// past its last digit; below lowers its last digit and puts n nines after.
enum class Change { whole, cut_down, cut_up, above, below };

// How the field writes it, with a run of `zeros` zeros: after the digits
// (scientific d.ddd000e±x, integer ddd000e±x, plain without exponent), or
// between the point and the digits (0.000ddde±x), or before the first digit
// (000d.ddde±x).
enum class Form { scientific, integer, plain, zeros_after_point, zeros_before_point };

enum class Rounds { to_pattern, to_next, to_even };

struct Case {
  std::string_view what;
  std::uint32_t pattern;
  Of of;
  Change change;
  std::size_t n;
  Form form;
  std::size_t zeros;
  Rounds rounds;
};

ExactDecimal cut_down(ExactDecimal value, std::size_t count) {
  value.power10 += static_cast<int>(value.digits.size() - count);
  value.digits.resize(count);
  return value;
}

ExactDecimal cut_up(ExactDecimal value, std::size_t count) {
  value = cut_down(value, count);
  std::size_t i = value.digits.size();
  while (i > 0 && value.digits[i - 1] == '9') value.digits[--i] = '0';
  if (i == 0) {
    value.digits.insert(0, 1, '1');
  } else {
    ++value.digits[i - 1];
  }
  return value;
}

ExactDecimal changed(const ExactDecimal& value, Change change, std::size_t n) {
  switch (change) {
    case Change::whole:
      return value;
    case Change::cut_down:
      return cut_down(value, n);
    case Change::cut_up:
      return cut_up(value, n);
    case Change::above:
      return nudged_up(value, static_cast<int>(n));
    case Change::below:
      return nudged_down(value, static_cast<int>(n));
  }
  return value;
}

std::string written(ExactDecimal value, Form form, std::size_t zeros) {
  const std::string run(zeros, '0');
  const auto size = static_cast<int>(value.digits.size());
  const auto exponent = [](int power) { return "e" + std::to_string(power); };
  if (form == Form::zeros_after_point) {
    return "0." + run + value.digits + exponent(value.power10 + size + static_cast<int>(zeros));
  }
  if (form == Form::zeros_before_point) {
    return run + value.digits.substr(0, 1) + "." + value.digits.substr(1) + exponent(value.power10 + size - 1);
  }
  value.digits += run;
  value.power10 -= static_cast<int>(zeros);
  if (form == Form::scientific) return scientific_field(value);
  if (form == Form::integer) return value.digits + exponent(value.power10);
  const auto point = static_cast<int>(value.digits.size()) + value.power10;  // digits before the point
  if (value.power10 >= 0) return value.digits + std::string(static_cast<std::size_t>(value.power10), '0');
  if (point > 0) {
    return value.digits.substr(0, static_cast<std::size_t>(point)) + "." +
           value.digits.substr(static_cast<std::size_t>(point));
  }
  return "0." + std::string(static_cast<std::size_t>(-point), '0') + value.digits;
}

std::uint32_t rounded(std::uint32_t pattern, Rounds rounds) {
  switch (rounds) {
    case Rounds::to_pattern:
      return pattern;
    case Rounds::to_next:
      return pattern + 1;
    case Rounds::to_even:
      return even_of(pattern);
  }
  return pattern;
}

// Each row's field, with and without a minus sign, converts to the float
// the row rounds to, raising overflow or underflow where that float says so.
void expect_exact_rounding(std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    const ExactDecimal decimal = c.of == Of::value ? exact_value(c.pattern) : midpoint_above(c.pattern);
    // The row must hold what it says: whole, its count of digits; cut, some digits dropped.
    if (c.change == Change::whole) {
      EXPECT_EQ(decimal.digits.size(), c.n);
    }
    if (c.change == Change::cut_down || c.change == Change::cut_up) {
      ASSERT_LT(c.n, decimal.digits.size());
    }
    const std::string field = written(changed(decimal, c.change, c.n), c.form, c.zeros);
    const std::uint32_t expected = rounded(c.pattern, c.rounds);
    const int flags = (expected == kPlusInfinity ? FE_OVERFLOW : 0) | (expected < kSmallestNormal ? FE_UNDERFLOW : 0);
    for (const std::string sign : {"", "-"}) {
      SCOPED_TRACE("field " + sign + field);
      std::feclearexcept(FE_ALL_EXCEPT);
      float out = std::bit_cast<float>(kUntouched);
      EXPECT_EQ(textio::scan_real(sign + field, 0, out), ScanStatus::ok);
      EXPECT_EQ(std::fetestexcept(kReportedFlags), flags);
      EXPECT_EQ(bits(out), expected | (sign.empty() ? 0u : 0x8000'0000u));
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace seams

// 19 and 20 significant digits.
TEST(ScanReal, SeamsAtNineteenAndTwentyDigitsRoundExactly) {
  using namespace seams;
  // clang-format off
  const Case cases[] = {
      {"2^60, 19 digits", kTwoTo60, Of::value, Change::whole, 19, Form::integer, 0, Rounds::to_pattern},
      {"2^64, 20 digits", kTwoTo64, Of::value, Change::whole, 20, Form::integer, 0, Rounds::to_pattern},
      {"above 2^60, halfway: 19 digits", kTwoTo60, Of::midpoint, Change::whole, 19, Form::integer, 0,
       Rounds::to_even},
      {"above 2^60, past halfway in the 20th digit", kTwoTo60, Of::midpoint, Change::above, 0, Form::integer, 0,
       Rounds::to_next},
      {"above 2^60, short of halfway in the 20th digit", kTwoTo60, Of::midpoint, Change::below, 1, Form::integer, 0,
       Rounds::to_pattern},
      {"above 2^64, halfway: 20 digits", kTwoTo64, Of::midpoint, Change::whole, 20, Form::integer, 0,
       Rounds::to_even},
      {"above 2^64, halfway cut to 19 digits", kTwoTo64, Of::midpoint, Change::cut_down, 19, Form::integer, 0,
       Rounds::to_pattern},
      {"above 2^64, halfway cut to 19 digits, raised", kTwoTo64, Of::midpoint, Change::cut_up, 19, Form::integer, 0,
       Rounds::to_next},
      {"above 2^64, past halfway in the 21st digit", kTwoTo64, Of::midpoint, Change::above, 0, Form::scientific, 0,
       Rounds::to_next},
      {"above 2^64, short of halfway in the 21st digit", kTwoTo64, Of::midpoint, Change::below, 1,
       Form::scientific, 0, Rounds::to_pattern},
      {"pi cut to 19 digits", kPi, Of::value, Change::cut_down, 19, Form::scientific, 0, Rounds::to_pattern},
      {"pi cut to 20 digits, raised", kPi, Of::value, Change::cut_up, 20, Form::scientific, 0, Rounds::to_pattern},
      {"above pi, halfway cut to 19 digits", kPi, Of::midpoint, Change::cut_down, 19, Form::scientific, 0,
       Rounds::to_pattern},
      {"above pi, halfway cut to 19 digits, raised", kPi, Of::midpoint, Change::cut_up, 19, Form::scientific, 0,
       Rounds::to_next},
      {"above pi, halfway cut to 20 digits", kPi, Of::midpoint, Change::cut_down, 20, Form::scientific, 0,
       Rounds::to_pattern},
      {"above pi, halfway cut to 20 digits, raised", kPi, Of::midpoint, Change::cut_up, 20, Form::scientific, 0,
       Rounds::to_next},
  };
  // clang-format on
  expect_exact_rounding(cases);
}

// Halfway cases, and the fast path's limits.
TEST(ScanReal, HalfwayCasesAndTheFastPathsLimitsRoundExactly) {
  using namespace seams;
  // clang-format off
  const Case cases[] = {
      {"above 1, halfway: 1 + 2^-24", kOne, Of::midpoint, Change::whole, 25, Form::plain, 0, Rounds::to_even},
      {"above 1, past halfway 30 places on", kOne, Of::midpoint, Change::above, 30, Form::plain, 0,
       Rounds::to_next},
      {"above 1, short of halfway by 30 nines", kOne, Of::midpoint, Change::below, 30, Form::plain, 0,
       Rounds::to_pattern},
      {"2^24, the fast path's largest significand", kTwoTo24, Of::value, Change::whole, 8, Form::plain, 0,
       Rounds::to_pattern},
      {"2^24 + 1, halfway: down to even", kTwoTo24, Of::midpoint, Change::whole, 8, Form::plain, 0,
       Rounds::to_even},
      {"2^24 + 3, halfway: up to even", kTwoTo24 + 1, Of::midpoint, Change::whole, 8, Form::plain, 0,
       Rounds::to_even},
      {"10^10, the fast path's largest power", kTenTo10, Of::value, Change::whole, 1, Form::integer, 0,
       Rounds::to_pattern},
  };
  // clang-format on
  expect_exact_rounding(cases);
}

// The smallest subnormal, and halfway from it to zero.
TEST(ScanReal, SeamsAtTheSmallestSubnormalRoundExactly) {
  using namespace seams;
  // clang-format off
  const Case cases[] = {
      {"2^-149, all its digits", kSmallestSubnormal, Of::value, Change::whole, 105, Form::plain, 0,
       Rounds::to_pattern},
      {"2^-149 cut to 9 digits", kSmallestSubnormal, Of::value, Change::cut_down, 9, Form::scientific, 0,
       Rounds::to_pattern},
      {"2^-149 cut to 19 digits, raised", kSmallestSubnormal, Of::value, Change::cut_up, 19, Form::scientific, 0,
       Rounds::to_pattern},
      {"2^-149 cut to 20 digits", kSmallestSubnormal, Of::value, Change::cut_down, 20, Form::scientific, 0,
       Rounds::to_pattern},
      {"2^-150, halfway to zero: to zero", kPlusZero, Of::midpoint, Change::whole, 105, Form::plain, 0,
       Rounds::to_even},
      {"2^-150 cut to 19 digits", kPlusZero, Of::midpoint, Change::cut_down, 19, Form::integer, 0,
       Rounds::to_pattern},
      {"2^-150 cut to 19 digits, raised", kPlusZero, Of::midpoint, Change::cut_up, 19, Form::integer, 0,
       Rounds::to_next},
      {"2^-150 cut to 20 digits", kPlusZero, Of::midpoint, Change::cut_down, 20, Form::scientific, 0,
       Rounds::to_pattern},
      {"2^-150 cut to 20 digits, raised", kPlusZero, Of::midpoint, Change::cut_up, 20, Form::scientific, 0,
       Rounds::to_next},
      {"just above 2^-150", kPlusZero, Of::midpoint, Change::above, 0, Form::scientific, 0, Rounds::to_next},
      {"just below 2^-150", kPlusZero, Of::midpoint, Change::below, 1, Form::scientific, 0, Rounds::to_pattern},
  };
  // clang-format on
  expect_exact_rounding(cases);
}

// The largest finite float, and halfway from it to 2^128.
TEST(ScanReal, SeamsAtTheLargestFiniteFloatRoundExactly) {
  using namespace seams;
  // clang-format off
  const Case cases[] = {
      {"2^128 - 2^104, all its digits", kLargestFinite, Of::value, Change::whole, 38, Form::plain, 0,
       Rounds::to_pattern},
      {"2^128 - 2^104 cut to 19 digits", kLargestFinite, Of::value, Change::cut_down, 19, Form::scientific, 0,
       Rounds::to_pattern},
      {"2^128 - 2^104 cut to 20 digits, raised", kLargestFinite, Of::value, Change::cut_up, 20, Form::scientific,
       0, Rounds::to_pattern},
      {"2^128 - 2^103, halfway to infinity: to infinity", kLargestFinite, Of::midpoint, Change::whole, 39,
       Form::plain, 0, Rounds::to_even},
      {"2^128 - 2^103 cut to 19 digits", kLargestFinite, Of::midpoint, Change::cut_down, 19, Form::scientific, 0,
       Rounds::to_pattern},
      {"2^128 - 2^103 cut to 19 digits, raised", kLargestFinite, Of::midpoint, Change::cut_up, 19,
       Form::scientific, 0, Rounds::to_next},
      {"2^128 - 2^103 cut to 20 digits", kLargestFinite, Of::midpoint, Change::cut_down, 20, Form::scientific, 0,
       Rounds::to_pattern},
      {"2^128 - 2^103 cut to 20 digits, raised", kLargestFinite, Of::midpoint, Change::cut_up, 20,
       Form::scientific, 0, Rounds::to_next},
      {"just above 2^128 - 2^103, 90 places on", kLargestFinite, Of::midpoint, Change::above, 90,
       Form::scientific, 0, Rounds::to_next},
      {"just below 2^128 - 2^103, by 90 nines", kLargestFinite, Of::midpoint, Change::below, 90, Form::scientific,
       0, Rounds::to_pattern},
  };
  // clang-format on
  expect_exact_rounding(cases);
}

// Long runs of zeros before and after the point.
TEST(ScanReal, LongRunsOfZerosRoundExactly) {
  using namespace seams;
  // clang-format off
  const Case cases[] = {
      {"pi, 60 zeros between the point and its digits", kPi, Of::value, Change::whole, 23, Form::zeros_after_point,
       60, Rounds::to_pattern},
      {"pi, 100 zeros before its first digit", kPi, Of::value, Change::whole, 23, Form::zeros_before_point, 100,
       Rounds::to_pattern},
      {"pi, 100 zeros after its digits", kPi, Of::value, Change::whole, 23, Form::scientific, 100,
       Rounds::to_pattern},
      {"pi cut to 19 digits, 100 zeros after them", kPi, Of::value, Change::cut_down, 19, Form::integer, 100,
       Rounds::to_pattern},
      {"2^60, 50 zeros after the point", kTwoTo60, Of::value, Change::whole, 19, Form::plain, 50,
       Rounds::to_pattern},
      {"above 2^60, halfway, 50 zeros after the point", kTwoTo60, Of::midpoint, Change::whole, 19, Form::plain, 50,
       Rounds::to_even},
      {"above 1, halfway, 90 zeros between the point and its digits", kOne, Of::midpoint, Change::whole, 25,
       Form::zeros_after_point, 90, Rounds::to_even},
      {"above 1, past halfway, 100 zeros before its first digit", kOne, Of::midpoint, Change::above, 0,
       Form::zeros_before_point, 100, Rounds::to_next},
      {"2^-149 cut to 19 digits, 120 zeros before them", kSmallestSubnormal, Of::value, Change::cut_down, 19,
       Form::zeros_before_point, 120, Rounds::to_pattern},
  };
  // clang-format on
  expect_exact_rounding(cases);
}

// Exponents that take many digits back into range, or to its edges.
TEST(ScanReal, FarExponentsRoundExactly) {
  using namespace seams;
  // clang-format off
  const Case cases[] = {
      {"2^-150 cut to 19 digits, 120 zeros after them", kPlusZero, Of::midpoint, Change::cut_down, 19,
       Form::integer, 120, Rounds::to_pattern},
      {"2^-150 cut to 19 digits, raised, 120 zeros before them", kPlusZero, Of::midpoint, Change::cut_up, 19,
       Form::zeros_after_point, 120, Rounds::to_next},
      {"2^128 - 2^104 cut to 19 digits, 120 zeros after them", kLargestFinite, Of::value, Change::cut_down, 19,
       Form::integer, 120, Rounds::to_pattern},
      {"2^128 - 2^103 cut to 19 digits, raised, 120 zeros before them", kLargestFinite, Of::midpoint,
       Change::cut_up, 19, Form::zeros_after_point, 120, Rounds::to_next},
      {"above 2^64, halfway, 200 zeros after it", kTwoTo64, Of::midpoint, Change::whole, 20, Form::integer, 200,
       Rounds::to_even},
  };
  // clang-format on
  expect_exact_rounding(cases);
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
      cases.push_back(
          {digits + "1", static_cast<int>(midpoint_digits.size() + trailing), ScanStatus::ok, 0x3F80'0001u});
      // A blank just before the first significant digit.
      const std::string longer_scale = std::to_string(midpoint_digits.size() + trailing);
      cases.push_back({zeros + " " + midpoint_digits + tail + "1e-" + longer_scale, 0, ScanStatus::ok, 0x3F80'0001u});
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
  // clang-format off
  const LongCase cases[] = {
      {"", '9', "", kPlusInfinity, FE_OVERFLOW},
      {"-", '7', "", kMinusInfinity, FE_OVERFLOW},
      {"0.", '0', "1", kPlusZero, FE_UNDERFLOW},
      {"0.", '1', "", kNinth, 0},
      {"0.", '1', "e9999", kPlusInfinity, FE_OVERFLOW},
  };
  // clang-format on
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
