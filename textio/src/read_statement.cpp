// The read statement: fields cut out of one record as the layout directs,
// then converted into the destinations; the rest of the record is passed
// over without being stored.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "textio/field_scan.hpp"
#include "textio/io.hpp"
#include "unit.hpp"

namespace textio {
namespace {

using detail::EndState;
using detail::Unit;

constexpr int kEnd = -1;       // end of input
constexpr int kLineEnd = -2;   // LF, CR LF or a lone CR

// Takes the characters of one record from a console or file unit.
class RecordTaker {
 public:
  RecordTaker(Unit& unit, const Site& site) : unit_(unit), site_(site) {}

  // The next character of the record, kLineEnd at its line end, kEnd at the
  // end of input. After a CR the next byte is not waited for: the CR is
  // remembered, and an LF that begins the next record is dropped.
  int take() {
    int c = detail::next_byte(unit_, site_);
    if (unit_.pending_cr) {
      unit_.pending_cr = false;
      if (c == '\n') c = detail::next_byte(unit_, site_);
    }
    if (c == kEnd) return kEnd;
    taken_any_ = true;
    if (c == '\n') return line_ended(), kLineEnd;
    if (c == '\r') {
      unit_.pending_cr = true;
      return line_ended(), kLineEnd;
    }
    return c;
  }

  bool taken_any() const { return taken_any_; }
  bool at_line_end() const { return line_end_; }

  // Takes up to max ordinary characters at once from the block already read,
  // stopping before a line end, before a comma when comma_ends, and at the
  // end of the block. The view stays valid until the next take; an empty
  // one leaves the next character to take().
  std::string_view take_run(std::size_t max, bool comma_ends) {
    if (unit_.pending_cr || line_end_ || unit_.in_pos >= unit_.in_len) return {};
    const char* p = unit_.in_buffer.get() + unit_.in_pos;
    std::size_t n = std::min(max, unit_.in_len - unit_.in_pos);
    n = stop_before(p, n, '\n');
    n = stop_before(p, n, '\r');
    if (comma_ends) n = stop_before(p, n, ',');
    if (n == 0) return {};
    unit_.in_pos += n;
    taken_any_ = true;
    return {p, n};
  }

  // The same, copied to out.
  std::size_t take_run(char* out, std::size_t max, bool comma_ends) {
    std::string_view run = take_run(max, comma_ends);
    if (!run.empty()) std::memcpy(out, run.data(), run.size());
    return run.size();
  }

  // Takes the whole record at once when the block already read holds its
  // LF and no CR comes before it: up to width characters into text, padded
  // with blanks, the rest passed over. False leaves everything untaken.
  bool take_line(std::span<char> text, std::size_t width) {
    if (unit_.pending_cr || line_end_ || unit_.in_pos >= unit_.in_len) return false;
    const char* p = unit_.in_buffer.get() + unit_.in_pos;
    const void* lf = std::memchr(p, '\n', unit_.in_len - unit_.in_pos);
    if (lf == nullptr) return false;
    const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - p);
    if (unit_.in_pos + length > unit_.in_plain && !plain_to(unit_.in_pos + length)) return false;
    const std::size_t kept = std::min({length, width, text.size()});
    if (kept > 0) std::memcpy(text.data(), p, kept);
    if (kept < text.size()) std::memset(text.data() + kept, ' ', text.size() - kept);
    unit_.in_pos += length + 1;
    taken_any_ = true;
    line_ended();
    return true;
  }

  // Passes over the rest of the record; false when that met the end of input
  // before any character of the record was taken.
  bool pass_over() {
    if (line_end_) return true;
    for (;;) {
      take_run(SIZE_MAX, false);
      int c = take();
      if (c == kLineEnd) return true;
      if (c == kEnd) return taken_any_;
    }
  }

 private:
  void line_ended() { line_end_ = true; }

  // Whether the block holds no CR before offset end; the block is searched
  // once, up to its first CR, not line by line.
  bool plain_to(std::size_t end) {
    const char* block = unit_.in_buffer.get();
    const std::size_t from = std::max(unit_.in_plain, unit_.in_pos);
    const void* cr = std::memchr(block + from, '\r', unit_.in_len - from);
    unit_.in_plain = cr == nullptr ? unit_.in_len : static_cast<std::size_t>(static_cast<const char*>(cr) - block);
    return end <= unit_.in_plain;
  }

  static std::size_t stop_before(const char* p, std::size_t n, char stop) {
    const void* at = std::memchr(p, stop, n);
    return at == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(at) - p);
  }

  Unit& unit_;
  const Site& site_;
  bool taken_any_ = false;
  bool line_end_ = false;
};

// A field small enough to keep: number fields are at most kMaxFieldWidth
// wide, text fields go straight into their destination.
struct FieldBuffer {
  static constexpr auto kMaxFieldChars = static_cast<std::size_t>(kMaxFieldWidth);
  char chars[kMaxFieldChars];
  std::size_t size = 0;
};

constexpr std::string_view kBadReal = "Bad value during floating point read";

// Where a field is converted: the unit it was read from (none for an
// in-memory record) and the data position the locus names.
struct FieldPlace {
  const Unit* unit;
  const Site& site;
  std::string_view file;  // an in-memory record's origin
  std::int64_t line;
};

[[noreturn]] void field_failure(std::string_view message, std::string_view field, const FieldPlace& place) {
  detail::fail_run(message, place.unit, place.site, detail::DataPosition{place.file, place.line, &field});
}

// Converts a number field into its destination, which is of the item's
// kind: the statement's destinations were matched to its layout.
void convert(const Item& item, std::string_view field, const Destination& dest, const FieldPlace& place) {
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

std::size_t field_width(const Item& item, const Destination& dest) {
  if (item.kind == ItemKind::text && !item.has_width) return dest.text.size();
  return item.width;
}

}  // namespace

ReadStatus detail::read_statement(std::int32_t number, const LayoutAt& at, std::span<const Destination> dests,
                                  bool end_handler, bool dests_matched) {
  using namespace detail;
  Unit* unit = &connected_unit(number, StatementAccess::read, at.site());
  if (!dests_matched && !values_match(at.layout(), dests)) layout_mismatch(at, unit);
  RecordTaker taker(*unit, at.site());
  const FieldPlace place{unit, at.site(), {}, ++unit->records_read};
  auto end_of_input = [&]() -> ReadStatus {
    unit->end = EndState::past_end;
    if (!end_handler) fail_run("End of file", unit, at.site());
    return ReadStatus::end_of_file;
  };

  std::size_t next_dest = 0;
  for (const Item& item : at.layout()) {
    if (item.kind == ItemKind::blanks) {
      for (std::size_t i = 0; i < item.width && !taker.at_line_end(); ++i) {
        int c = taker.take();
        if (c == kEnd) {
          if (!taker.taken_any()) return end_of_input();
          break;
        }
      }
      continue;
    }
    if (!item.takes_value()) continue;
    const Destination& dest = dests[next_dest++];
    std::size_t width = field_width(item, dest);
    bool number_field = item.kind != ItemKind::text;
    FieldBuffer field;
    std::size_t text_taken = 0;  // text fields go straight into their destination
    std::span<char> text = dest.text;  // empty for a number field
    if (!number_field && next_dest == dests.size() && taker.take_line(text, width)) continue;  // the last field
    for (std::size_t i = 0; i < width && !taker.at_line_end(); ++i) {
      if (number_field) {
        std::size_t room = std::min(width - i, FieldBuffer::kMaxFieldChars - field.size);
        std::size_t got = taker.take_run(field.chars + field.size, room, true);
        field.size += got;
        i += got;
      } else if (text_taken < text.size()) {
        std::size_t got = taker.take_run(text.data() + text_taken, std::min(width - i, text.size() - text_taken), false);
        text_taken += got;
        i += got;
      }
      if (i == width) break;
      int c = taker.take();
      if (c == kEnd) {
        if (!taker.taken_any()) return end_of_input();
        break;
      }
      if (c == kLineEnd) break;
      if (number_field) {
        if (c == ',') break;
        if (field.size < FieldBuffer::kMaxFieldChars) field.chars[field.size++] = static_cast<char>(c);
      } else if (text_taken < text.size()) {
        text[text_taken++] = static_cast<char>(c);
      }
    }
    if (number_field) {
      convert(item, std::string_view(field.chars, field.size), dest, place);
    } else {
      for (std::size_t i = text_taken; i < text.size(); ++i) text[i] = ' ';
    }
  }
  if (!taker.pass_over()) return end_of_input();
  return ReadStatus::done;
}

void detail::read_statement(std::string_view record, const LayoutAt& at, std::span<const Destination> dests,
                            const DataOrigin& origin, bool dests_matched) {
  if (!dests_matched && !values_match(at.layout(), dests)) detail::layout_mismatch(at, nullptr);
  const FieldPlace place{nullptr, at.site(), origin.file, origin.line};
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

float read_real_field(std::string_view field, const DataOrigin& origin, int implied_decimals, Site site) {
  float v = 0.0F;
  if (scan_real(field, implied_decimals, v) != ScanStatus::ok) {
    field_failure(kBadReal, field, FieldPlace{nullptr, site, origin.file, origin.line});
  }
  return v;
}

float read_real_field(std::string_view field, int implied_decimals, Site site) {
  return read_real_field(field, DataOrigin{}, implied_decimals, site);
}

DataOrigin last_record_origin(std::int32_t number) {
  const Unit* unit = detail::find_unit(number);
  if (unit == nullptr) return {};
  return DataOrigin{unit->name, unit->records_read};
}

}  // namespace textio
