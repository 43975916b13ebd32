// Decimal to binary holds std::from_chars's general-format contract in
// whichever conversion the build uses: how much of the text it takes, the
// bits it gives, and where it leaves the value alone (a text that is no
// number, or a finite nonzero one that rounds to infinity or to zero).
// Results are compared by bit pattern, so the signs of zeros and NaNs count.
#include "textio/decimal_to_binary.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <system_error>

#include "visible_text.hpp"

namespace {

template <typename Bits>
struct ConversionCase {
  std::string text;
  std::errc ec;
  std::size_t used;  // characters taken
  Bits bits;         // checked when ec is std::errc{}
};

template <typename Real, typename Bits>
void expect_conversions(std::span<const ConversionCase<Bits>> cases) {
  constexpr Bits kUntouched = static_cast<Bits>(0x1234'5678'9ABC'DEF0u);
  for (const ConversionCase<Bits>& c : cases) {
    SCOPED_TRACE("text " + testsupport::visible_text(c.text));
    Real value = std::bit_cast<Real>(kUntouched);
    const char* const first = c.text.data();
    const std::from_chars_result result = textio::decimal_to_binary(first, first + c.text.size(), value);
    EXPECT_EQ(result.ec, c.ec);
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - first), c.used);
    EXPECT_EQ(std::bit_cast<Bits>(value), c.ec == std::errc{} ? c.bits : kUntouched);
  }
}

constexpr std::errc kOk{};
constexpr std::errc kInvalid = std::errc::invalid_argument;
constexpr std::errc kOutOfRange = std::errc::result_out_of_range;

TEST(DecimalToBinary, FloatTexts) {
  const ConversionCase<std::uint32_t> cases[] = {
      {"1.5", kOk, 3, 0x3FC0'0000u},
      {"25e-1", kOk, 5, 0x4020'0000u},
      {"1E5", kOk, 3, 0x47C3'5000u},
      {".5", kOk, 2, 0x3F00'0000u},
      {"5.", kOk, 2, 0x40A0'0000u},
      {"-0", kOk, 2, 0x8000'0000u},
      {"-0.0", kOk, 4, 0x8000'0000u},
      {std::string(52, '0') + "1", kOk, 53, 0x3F80'0000u},
      // An exponent without digits is not taken; the rest of the text is left.
      {"1e", kOk, 1, 0x3F80'0000u},
      {"1e+", kOk, 1, 0x3F80'0000u},
      {"1.5x", kOk, 3, 0x3FC0'0000u},
      {"0x1p3", kOk, 1, 0x0000'0000u},  // no hexadecimal form: the 0 alone
      // No number at the start.
      {"", kInvalid, 0, 0},
      {".", kInvalid, 0, 0},
      {"-", kInvalid, 0, 0},
      {"-.e1", kInvalid, 0, 0},
      {"+1", kInvalid, 0, 0},
      {" 1", kInvalid, 0, 0},
      {"e5", kInvalid, 0, 0},
  };
  expect_conversions<float>(std::span<const ConversionCase<std::uint32_t>>(cases));
}

// The words, in any case; nan may carry letters, digits and _ in
// parentheses.
TEST(DecimalToBinary, FloatWords) {
  // clang-format off
  const ConversionCase<std::uint32_t> cases[] = {
      {"inf", kOk, 3, 0x7F80'0000u},
      {"-inf", kOk, 4, 0xFF80'0000u},
      {"INF", kOk, 3, 0x7F80'0000u},
      {"infinity", kOk, 8, 0x7F80'0000u},
      {"-inf5", kOk, 4, 0xFF80'0000u},
      {"nan", kOk, 3, 0x7FC0'0000u},
      {"NaN", kOk, 3, 0x7FC0'0000u},
      {"-nan", kOk, 4, 0xFFC0'0000u},
      {"nan(abc)", kOk, 8, 0x7FC0'0000u},
      {"nan(a_1)", kOk, 8, 0x7FC0'0000u},
      {"nan(", kOk, 3, 0x7FC0'0000u},
      {"nan(a b)", kOk, 3, 0x7FC0'0000u},
  };
  // clang-format on
  expect_conversions<float>(std::span<const ConversionCase<std::uint32_t>>(cases));
}

TEST(DecimalToBinary, FloatTextsAtTheEdgesOfTheRange) {
  const std::string tiny = "0." + std::string(57, '0') + "1e10";  // 1e-48
  const ConversionCase<std::uint32_t> cases[] = {
      // At the top of the range: the threshold to infinity lies halfway
      // between the largest finite value and 2^128.
      {"3.4028235e38", kOk, 12, 0x7F7F'FFFFu},
      {"3.4028236e38", kOutOfRange, 12, 0},
      {"1e40", kOutOfRange, 4, 0},
      {"-1e40", kOutOfRange, 5, 0},
      {"1e40x", kOutOfRange, 4, 0},
      {"1e99999999999999999999", kOutOfRange, 22, 0},
      // At the bottom: subnormal results are in range; below half the
      // smallest subnormal (2^-150 = 7.0065e-46) the text rounds to zero.
      {"1.17549435e-38", kOk, 14, 0x0080'0000u},
      {"1.1754942e-38", kOk, 13, 0x007F'FFFFu},
      {"1e-40", kOk, 5, 0x0001'16C2u},
      {"1.0e-45", kOk, 7, 0x0000'0001u},
      {"7.1e-46", kOk, 7, 0x0000'0001u},
      {"7e-46", kOutOfRange, 5, 0},
      {"-1e-50", kOutOfRange, 6, 0},
      {tiny, kOutOfRange, tiny.size(), 0},
      {"1e-99999999999999999999", kOutOfRange, 23, 0},
      // Zero digits are zero, however small the exponent.
      {"0e-50", kOk, 5, 0x0000'0000u},
      {"-0e-99999", kOk, 9, 0x8000'0000u},
      {"00000.0000e-999999", kOk, 18, 0x0000'0000u},
  };
  expect_conversions<float>(std::span<const ConversionCase<std::uint32_t>>(cases));
}

TEST(DecimalToBinary, DoubleTexts) {
  const ConversionCase<std::uint64_t> cases[] = {
      {"1.5", kOk, 3, 0x3FF8'0000'0000'0000u},
      {"0.5e1", kOk, 5, 0x4014'0000'0000'0000u},
      {"-0", kOk, 2, 0x8000'0000'0000'0000u},
      {"0x10", kOk, 1, 0},
      {"+1", kInvalid, 0, 0},
      {"-infinity", kOk, 9, 0xFFF0'0000'0000'0000u},
      {"-nan", kOk, 4, 0xFFF8'0000'0000'0000u},
      // The threshold to infinity: halfway between the largest finite value
      // 1.7976931348623157e308 and 2^1024, 1.797693134862315807...e308.
      {"1.7976931348623157e308", kOk, 22, 0x7FEF'FFFF'FFFF'FFFFu},
      {"1.7976931348623159e308", kOutOfRange, 22, 0},
      {"1e309", kOutOfRange, 5, 0},
      {"-1e400", kOutOfRange, 6, 0},
      // The smallest normal, the largest and smallest subnormals, and the
      // threshold to zero: half the smallest subnormal, 2^-1075 =
      // 2.47032822920623272088...e-324.
      {"2.2250738585072014e-308", kOk, 23, 0x0010'0000'0000'0000u},
      {"2.2250738585072009e-308", kOk, 23, 0x000F'FFFF'FFFF'FFFFu},
      {"9.8813129168249309e-324", kOk, 23, 0x0000'0000'0000'0002u},
      {"4.9406564584124654e-324", kOk, 23, 0x0000'0000'0000'0001u},
      {"3e-324", kOk, 6, 0x0000'0000'0000'0001u},
      {"2.4703282292062328e-324", kOk, 23, 0x0000'0000'0000'0001u},
      {"2.4703282292062327e-324", kOutOfRange, 23, 0},
      {"2e-324", kOutOfRange, 6, 0},
      {"-1e-400", kOutOfRange, 7, 0},
      {"0e-400", kOk, 6, 0},
  };
  expect_conversions<double>(std::span<const ConversionCase<std::uint64_t>>(cases));
}

}  // namespace
