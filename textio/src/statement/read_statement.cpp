// The read statement: fields cut out of one record as the layout directs,
// then converted into the destinations; the rest of the record is passed
// over without being stored.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "statement/layout_mismatch.hpp"
#include "statement/record_taker.hpp"
#include "textio/field_scan.hpp"
#include "textio/records.hpp"
#include "textio/statements.hpp"
#include "unit/statement_entry.hpp"

namespace textio {
namespace {

using detail::EndState;
using detail::kEnd;
using detail::kLineEnd;
using detail::RecordTaker;
using detail::Unit;

// A field small enough to keep: number fields are at most kMaxFieldWidth
// wide, text fields go straight into their destination.
struct FieldBuffer {
  static constexpr auto kMaxFieldChars = static_cast<std::size_t>(kMaxFieldWidth);
  char chars[kMaxFieldChars];
  std::size_t size = 0;
};

constexpr std::string_view kBadReal = "Bad value during floating point read";

// Where a field is converted: the statement's unit (none for an in-memory
// record) and site, and where in the data the record came from.
struct Conversion {
  const Unit* unit;
  const Site& site;
  DataSource source;
};

[[noreturn]] void field_failure(std::string_view message, std::string_view field, const Conversion& at) {
  detail::fail_run(message, at.unit, at.site, at.source, &field);
}

// Converts a number field into its destination, which is of the item's
// kind: the statement's destinations were matched to its layout.
void convert(const Item& item, std::string_view field, const Destination& dest, const Conversion& place) {
  if (item.kind == ItemKind::integer) {
    std::int32_t v = 0;
    ScanStatus s = scan_integer(field, v);
    if (s == ScanStatus::overflow) field_failure("Value overflowed during integer read", field, place);
    if (s != ScanStatus::ok) field_failure("Bad value during integer read", field, place);
    *dest.integer = v;
    return;
  }
  float v = 0.0F;
  if (scan_real(field, item.digits, v) != ScanStatus::ok) field_failure(kBadReal, field, place);
  *dest.real = v;
}

// The end of input met before any character of the record: the unit is put
// past its end, and without an end-of-file handler the run fails.
ReadStatus end_of_input(Unit& unit, const Site& site, bool end_handler) {
  unit.end = EndState::past_end;
  if (!end_handler) detail::fail_run("End of file", &unit, site);
  return ReadStatus::end_of_file;
}

// A text field of width characters of the record: as many of them as text
// holds go into it, the rest of text is blank, and characters past its
// length are passed over. False when the input ended before any character
// of the record was taken; text is then as it was.
bool take_text(RecordTaker& taker, std::span<char> text, std::size_t width) {
  std::size_t taken = 0;
  for (std::size_t i = 0; i < width && !taker.at_line_end(); ++i) {
    if (taken < text.size()) {
      const std::size_t got = taker.take_run(text.data() + taken, std::min(width - i, text.size() - taken), false);
      taken += got;
      i += got;
    }
    if (i == width) break;
    const int c = taker.take();
    if (c == kEnd) {
      if (!taker.taken_any()) return false;
      break;
    }
    if (c == kLineEnd) break;
    if (taken < text.size()) text[taken++] = static_cast<char>(c);
  }
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(taken), text.end(), ' ');
  return true;
}

// A record read whole into one text: as many of its characters as the text
// holds, the text's rest blank, the rest of the record passed over.
ReadStatus read_text_record(Unit& unit, std::span<char> text, const Site& site, bool end_handler) {
  RecordTaker taker(unit, site);
  ++unit.records_read;
  if (taker.take_line(text, text.size())) return ReadStatus::done;
  if (!take_text(taker, text, text.size()) || !taker.pass_over()) return end_of_input(unit, site, end_handler);
  return ReadStatus::done;
}

std::size_t field_width(const Item& item, const Destination& dest) {
  if (item.kind == ItemKind::text && !item.has_width()) return dest.text.size();
  return item.width;
}

}  // namespace

ReadStatus detail::read_statement(std::int32_t number, const LayoutAt& at, std::span<const Destination> dests,
                                  bool end_handler, bool dests_matched) {
  using namespace detail;
  Unit* unit = &connected_unit(number, StatementAccess::read, at.site());
  if (!dests_matched && !values_match(at.layout(), dests)) layout_mismatch(at, unit);
  if (at.path() == LayoutPath::whole_text) return read_text_record(*unit, dests[0].text, at.site(), end_handler);
  RecordTaker taker(*unit, at.site());
  const Conversion place{unit, at.site(), {{}, ++unit->records_read}};

  std::size_t next_dest = 0;
  for (const Item& item : at.layout()) {
    if (item.kind == ItemKind::blanks) {
      for (std::size_t i = 0; i < item.width && !taker.at_line_end(); ++i) {
        int c = taker.take();
        if (c == kEnd) {
          if (!taker.taken_any()) return end_of_input(*unit, at.site(), end_handler);
          break;
        }
      }
      continue;
    }
    if (!item.takes_value()) continue;
    const Destination& dest = dests[next_dest++];
    const std::size_t width = field_width(item, dest);
    if (item.kind == ItemKind::text) {
      // Text fields go straight into their destination; the last one takes
      // the whole line at once where the block holds it.
      if (next_dest == dests.size() && taker.take_line(dest.text, width)) continue;
      if (!take_text(taker, dest.text, width)) return end_of_input(*unit, at.site(), end_handler);
      continue;
    }
    FieldBuffer field;
    for (std::size_t i = 0; i < width && !taker.at_line_end(); ++i) {
      const std::size_t room = std::min(width - i, FieldBuffer::kMaxFieldChars - field.size);
      const std::size_t got = taker.take_run(field.chars + field.size, room, true);
      field.size += got;
      i += got;
      if (i == width) break;
      const int c = taker.take();
      if (c == kEnd) {
        if (!taker.taken_any()) return end_of_input(*unit, at.site(), end_handler);
        break;
      }
      if (c == kLineEnd || c == ',') break;
      if (field.size < FieldBuffer::kMaxFieldChars) field.chars[field.size++] = static_cast<char>(c);
    }
    convert(item, std::string_view(field.chars, field.size), dest, place);
  }
  if (!taker.pass_over()) return end_of_input(*unit, at.site(), end_handler);
  return ReadStatus::done;
}

void detail::read_statement(std::string_view record, const LayoutAt& at, std::span<const Destination> dests,
                            const DataSource& source, bool dests_matched) {
  if (!dests_matched && !values_match(at.layout(), dests)) detail::layout_mismatch(at, nullptr);
  const Conversion place{nullptr, at.site(), source};
  std::size_t pos = 0;
  std::size_t next_dest = 0;
  for (const Item& item : at.layout()) {
    if (item.kind == ItemKind::blanks) {
      pos += std::min<std::size_t>(item.width, record.size() - pos);
      continue;
    }
    if (!item.takes_value()) continue;
    const Destination& dest = dests[next_dest++];
    std::size_t width = std::min(field_width(item, dest), record.size() - pos);
    std::string_view field = record.substr(pos, width);
    pos += width;
    if (item.kind == ItemKind::text) {
      assign(dest.text, field);
    } else {
      convert(item, field, dest, place);
    }
  }
}

ReadStatus read_whole_record(std::int32_t number, std::string& line, Site site) {
  using namespace detail;
  Unit* unit = &connected_unit(number, StatementAccess::read, site);
  line.clear();
  ++unit->records_read;
  RecordTaker taker(*unit, site);
  for (;;) {
    line.append(taker.take_run(SIZE_MAX, false));
    int c = taker.take();
    if (c == kLineEnd) return ReadStatus::done;
    if (c == kEnd) {
      if (taker.taken_any()) return ReadStatus::done;
      unit->end = EndState::past_end;
      return ReadStatus::end_of_file;
    }
    line.push_back(static_cast<char>(c));
  }
}

float read_real_field(std::string_view field, const DataSource& source, int implied_decimals, Site site) {
  float v = 0.0F;
  if (scan_real(field, implied_decimals, v) != ScanStatus::ok) field_failure(kBadReal, field, {nullptr, site, source});
  return v;
}

float read_real_field(std::string_view field, int implied_decimals, Site site) {
  return read_real_field(field, DataSource{}, implied_decimals, site);
}

DataSource last_record_source(std::int32_t number) {
  const Unit* unit = detail::find_unit(number);
  if (unit == nullptr) return {};
  return DataSource{unit->name, unit->records_read};
}

}  // namespace textio
