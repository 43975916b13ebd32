#include "colplot/cell_value.hpp"

#include <cmath>
#include <limits>
#include <system_error>

#include "textio/decimal_to_binary.hpp"

namespace colplot {
namespace {

std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool all_asterisks(std::string_view text) { return text.find_first_not_of('*') == std::string_view::npos; }

// A decimal beyond the single-precision range: the double reading decides
// its size where it can; beyond that, a negative exponent means tiny.
float out_of_range_value(std::string_view text) {
  const bool negative = text.front() == '-';
  double wide = 0.0;
  const auto [end, ec] = textio::decimal_to_binary(text.data(), text.data() + text.size(), wide);
  if (ec == std::errc() && end == text.data() + text.size()) return static_cast<float>(wide);
  const auto mark = text.find_first_of("eE");
  const bool tiny = mark != std::string_view::npos && mark + 1 < text.size() && text[mark + 1] == '-';
  const float magnitude = tiny ? 0.0F : std::numeric_limits<float>::infinity();
  return negative ? -magnitude : magnitude;
}

}  // namespace

bool parse_cell(std::string_view cell, float& value) {
  const std::string_view text = trim_blanks(cell);
  if (text.empty()) return false;
  if (all_asterisks(text)) {
    value = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  float parsed = 0.0F;
  const auto [end, ec] = textio::decimal_to_binary(text.data(), text.data() + text.size(), parsed);
  if (end != text.data() + text.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    value = out_of_range_value(text);
    return true;
  }
  if (ec != std::errc()) return false;
  value = parsed;
  return true;
}

}  // namespace colplot
