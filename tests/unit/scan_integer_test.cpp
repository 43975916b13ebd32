// Integer field conversion: the field text as the read statement has cut it
// out of its record (an i5 field from the console line 12345678 arrives as
// "12345", the line 12,34 as "12").
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "textio/field_scan.hpp"
#include "visible_text.hpp"

namespace {

using textio::ScanStatus;
using namespace std::string_literals;

struct IntegerCase {
  std::string field;
  ScanStatus status;
  std::int32_t value;  // checked only when status is ok
};

void expect_cases(std::span<const IntegerCase> cases) {
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE("field " + testsupport::visible_text(c.field));
    constexpr std::int32_t kUntouched = -77;
    std::int32_t out = kUntouched;
    EXPECT_EQ(textio::scan_integer(c.field, out), c.status);
    EXPECT_EQ(out, c.status == ScanStatus::ok ? c.value : kUntouched);
  }
}

TEST(ScanInteger, ConsoleRepliesAsCutToFiveCharacters) {
  // clang-format off
  const IntegerCase cases[] = {
      {"12345", ScanStatus::ok, 12345},      // the line 12345678
      {"  7", ScanStatus::ok, 7},
      {"", ScanStatus::ok, 0},               // an empty line
      {"abc", ScanStatus::bad_value, 0},
      {"-3", ScanStatus::ok, -3},
      {"1 2", ScanStatus::ok, 12},
      {"12", ScanStatus::ok, 12},            // the line 12,34: the comma ended the field
      {"     ", ScanStatus::ok, 0},          // six blanks and 7: the 7 lies outside
      {"-", ScanStatus::bad_value, 0},
  };
  // clang-format on
  expect_cases(cases);
}

TEST(ScanInteger, SignsBlanksAndNul) {
  // clang-format off
  const IntegerCase cases[] = {
      {"+5", ScanStatus::ok, 5},
      {" - 5", ScanStatus::ok, -5},          // blanks after the sign are ignored
      {"-0", ScanStatus::ok, 0},
      {" 1 2 ", ScanStatus::ok, 12},
      {"+", ScanStatus::bad_value, 0},       // a sign as the field's last character
      {"   -", ScanStatus::bad_value, 0},
      {"- ", ScanStatus::ok, 0},             // a sign followed by blanks
      {"+  ", ScanStatus::ok, 0},
      {"-\0"s, ScanStatus::ok, 0},           // a sign followed by a NUL
      {"12\0x4"s, ScanStatus::ok, 12},       // a NUL ends the digits; the rest is not examined
      {"\0"s, ScanStatus::ok, 0},
      {"1 \0-"s, ScanStatus::ok, 1},
      {"--1", ScanStatus::bad_value, 0},
      {"1-", ScanStatus::bad_value, 0},
      {"1+2", ScanStatus::bad_value, 0},
      {"1.0", ScanStatus::bad_value, 0},
      {"1e3", ScanStatus::bad_value, 0},
      {"\t1", ScanStatus::bad_value, 0},     // only blanks are skipped
      {"1\t", ScanStatus::bad_value, 0},
      {"12,34", ScanStatus::bad_value, 0},   // from an in-memory record the comma stays in the field
      {"1\x80", ScanStatus::bad_value, 0},
  };
  // clang-format on
  expect_cases(cases);
}

TEST(ScanInteger, RangeOfThirtyTwoBits) {
  // clang-format off
  const IntegerCase cases[] = {
      {"2147483647", ScanStatus::ok, 2147483647},
      {"-2147483648", ScanStatus::ok, INT32_MIN},
      {"2147483648", ScanStatus::overflow, 0},
      {"+2147483648", ScanStatus::overflow, 0},
      {"-2147483649", ScanStatus::overflow, 0},
      {"4294967296", ScanStatus::overflow, 0},   // 2^32: wrapping would give 0
      {"4294967297", ScanStatus::overflow, 0},
      {"18446744073709551617", ScanStatus::overflow, 0},  // 2^64 + 1: wrapping would give 1
      {"2 147 483 647", ScanStatus::ok, 2147483647},
      {std::string(1000, '0') + "12", ScanStatus::ok, 12},
      {"-" + std::string(40, '0') + "2147483648", ScanStatus::ok, INT32_MIN},
      {std::string(5000, '9'), ScanStatus::overflow, 0},
      {std::string(5000, '9') + "x", ScanStatus::bad_value, 0},  // a bad character outranks the overflow
      {"99999999999\0x"s, ScanStatus::overflow, 0},
  };
  // clang-format on
  expect_cases(cases);
}

}  // namespace
