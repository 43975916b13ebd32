// The data line reader: a line is taken whole and each field is converted
// whole by the real-field rules (no implied decimals).
#include "colmerge/readdata.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "textio/records.hpp"

namespace colmerge {
namespace {

constexpr bool is_separator(char c) { return c == '\t' || c == ',' || c == ' '; }

// A field of a line: a maximal run of characters none of which separates.
struct Field {
  std::size_t start = 0;
  std::size_t end = 0;  // one past its last character
  bool present = false;
};

// The first field at or after position `from`; absent when only separators
// follow.
Field next_field(std::string_view line, std::size_t from) {
  Field field;
  std::size_t at = from;
  while (at < line.size() && is_separator(line[at])) ++at;
  if (at == line.size()) return field;
  field.start = at;
  while (at < line.size() && !is_separator(line[at])) ++at;
  field.end = at;
  field.present = true;
  return field;
}

float value_of(std::string_view line, const Field& field, const textio::DataSource& source) {
  if (!field.present) return 0.0F;
  return textio::read_real_field(line.substr(field.start, field.end - field.start), source);
}

}  // namespace

std::optional<Point> readdata(std::int32_t unit) {
  // One buffer for every line of the run: it grows to the longest line and
  // keeps its room, so reading allocates nothing once it has grown.
  static std::string this_line;
  if (textio::read_whole_record(unit, this_line) == textio::ReadStatus::end_of_file) return std::nullopt;
  // Up to the last character that is not a blank (tabs and commas count).
  const std::string_view line = textio::trimmed(this_line);
  const Field x = next_field(line, 0);
  const Field y = x.present ? next_field(line, x.end) : Field{};
  const Field z = y.present ? next_field(line, y.end) : Field{};
  // A field that is not a number names the series file and its line.
  const textio::DataSource source = textio::last_record_source(unit);
  Point point;
  point.x = value_of(line, x, source);
  point.y = value_of(line, y, source);
  point.z = value_of(line, z, source);
  return point;
}

}  // namespace colmerge
