/*
 * Parses decimal text to float or double with textio::decimal_to_binary, and accepts a parse only
 * when it uses up the whole text. A result out of range is not refused: it is replaced by an
 * infinity or by a zero of the text's sign. Any other error, or text left over, gives nothing.
 */
#include "base/number_text.hpp"

#include <limits>
#include <system_error>
#include <type_traits>

#include "textio/decimal_to_binary.hpp"

namespace colplot {
namespace {

template <typename Real>
bool read_whole(std::string_view text, Real& value, std::errc& ec) {
  const auto result = textio::decimal_to_binary(text.data(), text.data() + text.size(), value);
  ec = result.ec;
  // True only when the parse ended at the text's end, so "1.5x" or a trailing blank is refused;
  // the error code is passed back separately.
  return result.ptr == text.data() + text.size();
}

// A decimal beyond Real's range: the wider double reading decides its size
// where it can; beyond that, a negative exponent means tiny.
template <typename Real>
Real out_of_range_value(std::string_view text) {
  if constexpr (!std::is_same_v<Real, double>) {
    double wide = 0.0;
    std::errc ec{};
    // For float, a text that double can read is read again as double and narrowed, so its size
    // comes from the wider reading rather than from its exponent's sign.
    if (read_whole(text, wide, ec) && ec == std::errc()) return static_cast<Real>(wide);
  }
  const bool negative = text.front() == '-';
  const auto mark = text.find_first_of("eE");
  // Tiny only when 'e' or 'E' is directly followed by '-': "1e-999" gives 0 and "-1e999" gives
  // minus infinity. text is never empty here, because only a whole, successful read reaches this
  // function.
  const bool tiny = mark != std::string_view::npos && mark + 1 < text.size() && text[mark + 1] == '-';
  const Real magnitude = tiny ? Real{0} : std::numeric_limits<Real>::infinity();
  return negative ? -magnitude : magnitude;
}

}  // namespace

template <typename Real>
std::optional<Real> read_number(std::string_view text) {
  Real value{};
  std::errc ec{};
  if (!read_whole(text, value, ec)) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return out_of_range_value<Real>(text);
  // Any other error code refuses the text.
  if (ec != std::errc()) return std::nullopt;
  return value;
}

template std::optional<float> read_number<float>(std::string_view text);
template std::optional<double> read_number<double>(std::string_view text);

std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only spaces are trimmed, not tabs: "  12 " gives "12", and an empty or all-space text gives an
  // empty view.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace colplot
