/*
 * Turns one table cell into a float: blanks are trimmed, a field of asterisks alone becomes NaN,
 * and any other text must read as a number.
 */
#include "input/cell_value.hpp"

#include <limits>
#include <optional>

#include "base/number_text.hpp"

namespace colplot {
namespace {

// Empty text also passes here, so parse_cell rules out an empty cell before calling it.
bool all_asterisks(std::string_view text) { return text.find_first_not_of('*') == std::string_view::npos; }

}  // namespace

bool parse_cell(std::string_view cell, float& value) {
  const std::string_view text = trim_blanks(cell);
  if (text.empty()) return false;
  if (all_asterisks(text)) {
    value = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  const std::optional<float> number = read_number<float>(text);
  if (!number) return false;
  value = *number;
  return true;
}

}  // namespace colplot
