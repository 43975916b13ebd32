// Generalised real field Gw.d.
//
// The choice between the fixed form and the exponent form rests on limits
// computed step by step in single precision (not on decimal logarithms or
// double thresholds), so that values next to a limit fall on the same side
// every time. The limits are tables built at compile time; formatting a value
// costs a few comparisons around one std::to_chars call.
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "field/float_bits.hpp"
#include "textio/field_format.hpp"

namespace textio {
namespace {

// The largest d whose power of ten 10^d is still finite in single precision.
constexpr int kMaxGeneralDigits = 38;

struct GeneralLimits {
  float power;  // P = 10^d
  float low;    // L: below it (and above zero) the exponent form
  // U(i) = 10^i * S for i < d: a magnitude reaching U(i) loses one decimal.
  std::array<float, kMaxGeneralDigits> reach;
};

constexpr GeneralLimits make_limits(int d) {
  GeneralLimits limits{};
  float power = 1.0f;
  for (int i = 0; i < d; ++i) power *= 10.0f;
  const float quotient = 0.5f / power;
  const float s = 1.0f - quotient;
  limits.power = power;
  limits.low = static_cast<float>(static_cast<double>(s) * 0.1);
  float power_i = 1.0f;
  for (int i = 0; i < d; ++i) {
    limits.reach[static_cast<std::size_t>(i)] = power_i * s;
    power_i *= 10.0f;
  }
  return limits;
}

constexpr auto kLimits = [] {
  std::array<GeneralLimits, kMaxGeneralDigits + 1> table{};
  for (int d = 1; d <= kMaxGeneralDigits; ++d) table[static_cast<std::size_t>(d)] = make_limits(d);
  return table;
}();

using detail::kInfinityBits;
using detail::kSignBit;

// Room for the longest text std::to_chars gives for d <= kMaxGeneralDigits
// (about d + 6 characters) with a column to spare for the sign.
constexpr std::size_t kTextCapacity = std::size_t{2} * kMaxGeneralDigits;

int fill_asterisks(char* out, int w) {
  std::memset(out, '*', static_cast<std::size_t>(w));
  return w;
}

// Blanks, then text, ending in column `end` of the field; the caller has
// checked that text fits.
void place_right(char* out, int end, std::string_view text) {
  const auto lead = static_cast<std::size_t>(end) - text.size();
  std::memset(out, ' ', lead);
  std::memcpy(out + lead, text.data(), text.size());
}

int format_word(char* out, int w, std::string_view word) {
  if (word.size() > static_cast<std::size_t>(w)) return fill_asterisks(out, w);
  place_right(out, w, word);
  return w;
}

// Fixed form: the number with `decimals` decimals in w - 4 columns, then four
// blanks.
int format_fixed(char* out, float magnitude, bool negative, int w, int decimals) {
  char text[kTextCapacity];
  char* const digits = text + 1;  // text[0] takes the sign
  const auto result = std::to_chars(digits, text + kTextCapacity, magnitude, std::chars_format::fixed, decimals);
  if (result.ec != std::errc{}) return fill_asterisks(out, w);
  char* end = result.ptr;
  if (decimals == 0) *end++ = '.';  // to_chars leaves out a point with nothing after it

  char* start = digits;
  const int columns = w - 4;
  // A rounded magnitude below 1 gives "0.ddd"; its "0" goes first when the
  // columns are short.
  if (end - start + (negative ? 1 : 0) > columns && start[0] == '0' && start[1] == '.') ++start;
  if (negative) *--start = '-';
  if (end - start > columns) return fill_asterisks(out, w);

  place_right(out, columns, std::string_view(start, static_cast<std::size_t>(end - start)));
  std::memset(out + columns, ' ', 4);
  return w;
}

// Exponent form 0.DDDDE+ee: the d significant digits, with an exponent one
// more than the one of the scientific notation D.DDDe+ee.
int format_exponent(char* out, float magnitude, bool negative, int w, int d) {
  char sci[kTextCapacity];
  const auto result = std::to_chars(sci, sci + kTextCapacity, magnitude, std::chars_format::scientific, d - 1);
  if (result.ec != std::errc{}) return fill_asterisks(out, w);

  // sci holds "D.DDDe+XX" ("De+XX" when d is 1): read the exponent back.
  const char* e_mark = sci + (d == 1 ? 1 : d + 1);
  int exponent = 0;
  for (const char* p = e_mark + 2; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  if (e_mark[1] == '-') exponent = -exponent;
  exponent += 1;

  const int length = (negative ? 1 : 0) + 2 + d + 4;
  if (length > w) return fill_asterisks(out, w);
  char* p = out;
  std::memset(p, ' ', static_cast<std::size_t>(w - length));
  p += w - length;
  if (negative) *p++ = '-';
  *p++ = '0';
  *p++ = '.';
  *p++ = sci[0];
  if (d > 1) {
    std::memcpy(p, sci + 2, static_cast<std::size_t>(d - 1));
    p += d - 1;
  }
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  const int size = exponent < 0 ? -exponent : exponent;  // below 100 for single precision
  *p++ = static_cast<char>('0' + size / 10);
  *p = static_cast<char>('0' + size % 10);
  return w;
}

}  // namespace

int format_general(char* out, float value, int w, int d) {
  if (w <= 0) return 0;

  // Infinities and NaNs are told from the bits alone: comparing a NaN, or
  // converting a signalling one, could raise the invalid-operation flag.
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits & kSignBit) != 0;
  const std::uint32_t magnitude_bits = bits & ~kSignBit;
  if (magnitude_bits == kInfinityBits) return format_word(out, w, negative ? "-Infinity" : "Infinity");
  if (magnitude_bits > kInfinityBits) return format_word(out, w, "NaN");
  if (d < 1 || d > kMaxGeneralDigits) return fill_asterisks(out, w);

  const float magnitude = std::bit_cast<float>(magnitude_bits);
  if (magnitude_bits == 0) return format_fixed(out, magnitude, negative, w, d - 1);

  const GeneralLimits& limits = kLimits[static_cast<std::size_t>(d)];
  if (magnitude < limits.low || limits.power - magnitude <= 0.5f) {
    return format_exponent(out, magnitude, negative, w, d);
  }
  int reached = 0;
  while (reached < d && magnitude >= limits.reach[static_cast<std::size_t>(reached)]) ++reached;
  return format_fixed(out, magnitude, negative, w, d - reached);
}

}  // namespace textio
