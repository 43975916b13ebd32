// The output field editors against the exact reference of their tests
// (tests/support/exact_decimal, integer arithmetic only): any float bits in
// the three G fields in use (g14.4, g14.6, g10.3) and in a G field of any
// width, any int32 in Iw and Iw.m fields. Each field is exactly w columns
// (nothing written past them), its text is the reference's, and the four
// reported floating-point flags are as they were before, whichever were up.
// The same values through write statements into in-memory records give the
// same texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "exact_decimal.hpp"
#include "fuzz_check.hpp"
#include "run_end.hpp"
#include "textio/field_format.hpp"
#include "textio/statements.hpp"

namespace {

constexpr std::array kReportedFlags = {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW, FE_UNDERFLOW};
constexpr int kAllReported = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
constexpr char kUntouched = '\x7f';

struct Field {
  int w;
  int d;
};
constexpr std::array kGeneralInUse = {Field{14, 4}, Field{14, 6}, Field{10, 3}};
constexpr std::array kIntegerFields = {Field{1, 0}, Field{3, 3}, Field{5, 0}, Field{5, 1}, Field{11, 0}, Field{12, 10}};

// Raises the flags picked by the low four bits of pick and lowers the others.
void set_flags(unsigned pick) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (std::size_t i = 0; i < kReportedFlags.size(); ++i) {
    if ((pick >> i & 1u) != 0) std::feraiseexcept(kReportedFlags[i]);
  }
}

// Runs an editor into a buffer of marks and checks the width, the columns
// past it and the flags; gives the field's text.
template <typename Edit>
std::string edited(int w, unsigned flags, const Edit& edit, const std::string& what) {
  std::array<char, textio::kMaxFieldWidth + 8> buffer;
  buffer.fill(kUntouched);
  set_flags(flags);
  const int before = std::fetestexcept(kAllReported);
  const int written = edit(buffer.data());
  const int after = std::fetestexcept(kAllReported);
  FUZZ_CHECK(after == before, what + ": flags " + std::to_string(before) + " became " + std::to_string(after));
  FUZZ_CHECK(written == w, what + ": wrote " + std::to_string(written) + " columns");
  for (std::size_t i = static_cast<std::size_t>(w); i < buffer.size(); ++i) {
    FUZZ_CHECK(buffer[i] == kUntouched, what + ": wrote past column " + std::to_string(w));
  }
  return std::string(buffer.data(), static_cast<std::size_t>(w));
}

void check_general(float x, Field f, unsigned flags) {
  const auto what = "g" + std::to_string(f.w) + "." + std::to_string(f.d) + " of bits " +
                    std::to_string(std::bit_cast<std::uint32_t>(x));
  const std::string got = edited(
      f.w, flags, [&](char* out) { return textio::format_general(out, x, f.w, f.d); }, what);
  const std::string want = testsupport::reference_general(x, f.w, f.d);
  FUZZ_CHECK(got == want, what + ": " + fuzz::shown(got) + ", expected " + fuzz::shown(want));
}

void check_integer(std::int32_t v, Field f, unsigned flags) {
  const auto what = "i" + std::to_string(f.w) + "." + std::to_string(f.d) + " of " + std::to_string(v);
  const std::string got = edited(
      f.w, flags, [&](char* out) { return textio::format_integer(out, v, f.w, f.d); }, what);
  const std::string want = testsupport::reference_integer(v, f.w, f.d);
  FUZZ_CHECK(got == want, what + ": " + fuzz::shown(got) + ", expected " + fuzz::shown(want));
}

// The fields in use as write statements into an in-memory record of 40
// columns: the three G fields and an integer, side by side, padded with
// blanks.
void check_write_statement(float x, std::int32_t v) {
  textio::FixedText<40> record;
  static constexpr textio::LayoutFor<float, float, float, std::int32_t> kLayout("(g14.4,g14.6,g10.3,i2)");
  const auto ended = fuzz::run_end_of([&] { textio::write_layout(record, kLayout, x, x, x, v); });
  FUZZ_CHECK(!ended, "write statement ended the run: " + (ended ? ended->message : ""));
  const std::string want = testsupport::reference_general(x, 14, 4) + testsupport::reference_general(x, 14, 6) +
                           testsupport::reference_general(x, 10, 3) + testsupport::reference_integer(v, 2, 0);
  FUZZ_CHECK(record.view() == want, fuzz::shown(record.view()) + ", expected " + fuzz::shown(want));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto bits = in.ConsumeIntegral<std::uint32_t>();
  const auto v = in.ConsumeIntegral<std::int32_t>();
  const auto flags = in.ConsumeIntegralInRange<unsigned>(0, 15);
  const float x = std::bit_cast<float>(bits);
  for (const Field f : kGeneralInUse) check_general(x, f, flags);
  // Any width, with each d the reference knows.
  const int w = in.ConsumeIntegralInRange(1, textio::kMaxFieldWidth);
  for (const int d : {3, 4, 6}) check_general(x, Field{w, d}, flags);
  for (const Field f : kIntegerFields) check_integer(v, f, flags);
  check_integer(v, Field{w, in.ConsumeIntegralInRange(0, w)}, flags);
  check_write_statement(x, v);
  std::feclearexcept(FE_ALL_EXCEPT);
  return 0;
}
