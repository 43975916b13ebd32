/*
 * Finds each fit header in the excerpt file by reading each line from its end. read_fit_header
 * sorts one line into not a header, a header or unreadable, and read_fits numbers the headers in
 * file order, failing on the first unreadable WSS or when no header is found.
 */
#include "input/excerpt_reader.hpp"

#include "base/failure_text.hpp"
#include "base/number_text.hpp"
#include "fitrules/section_key.hpp"
#include "input/cell_value.hpp"
#include "input/line_source.hpp"

namespace colplot {
namespace {

constexpr std::string_view kSection = fitrules::kParameterSectionKey;
constexpr std::string_view kWssMark = ") WSS =";
constexpr std::size_t kNumberWidth = 3;  // the fit number between the brackets
constexpr std::size_t kFieldWidth = 14;

}  // namespace

FitHeader read_fit_header(std::string_view line) {
  FitHeader header;
  const auto mark = line.rfind(kWssMark);
  // The mark must have "(" and three characters before it: in "...(012) WSS =", mark is the index
  // of ")", and "(" sits at mark - 4.
  if (mark == std::string_view::npos || mark < kNumberWidth + 1 || line[mark - kNumberWidth - 1] != '(') return header;
  // Only the text before the bracket is searched for the section key, so the key cannot be found
  // in the number or the field.
  if (line.substr(0, mark - kNumberWidth - 1).find(kSection) == std::string_view::npos) return header;
  std::string_view field = line.substr(mark + kWssMark.size());
  // On an all-blank field find_last_not_of gives npos, and npos + 1 wraps to 0, leaving the field
  // empty.
  field = field.substr(0, field.find_last_not_of(' ') + 1);
  if (field.size() > kFieldWidth) return header;
  header.field = trim_blanks(field);
  // Asterisks count as unreadable here, although parse_cell alone would take them as NaN.
  const bool asterisks = !header.field.empty() && header.field.find_first_not_of('*') == std::string_view::npos;
  header.kind =
      !asterisks && parse_cell(header.field, header.wss) ? FitHeader::Kind::header : FitHeader::Kind::unreadable;
  return header;
}

std::vector<Fit> read_fits(int fd, const std::string& name) {
  std::vector<Fit> fits;
  LineSource lines(fd, name);
  Line line;
  while (lines.next(line)) {
    const FitHeader header = read_fit_header(line.text);
    if (header.kind == FitHeader::Kind::not_header) continue;
    if (header.kind == FitHeader::Kind::unreadable) {
      // The mark is sure to be found again, since unreadable is set only after it was.
      const std::string_view field = line.text.substr(line.text.rfind(kWssMark) + kWssMark.size());
      throw wss_field_unreadable(name, line.number, field);
    }
    fits.push_back(Fit{static_cast<long>(fits.size()) + 1, line.number, header.wss, std::string(header.field)});
  }
  if (fits.empty()) throw input_unknown(name);
  return fits;
}

}  // namespace colplot
