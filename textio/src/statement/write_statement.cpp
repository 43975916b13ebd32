// The write statement: items taken left to right into the unit's record
// buffer, each record handed to the stream at its line end, and an open
// record handed on without one. An in-memory record is written in place.
#include <cstring>

#include "statement/layout_mismatch.hpp"
#include "textio/field_format.hpp"
#include "textio/statements.hpp"
#include "unit/statement_entry.hpp"
#include "unit/stream.hpp"

namespace textio {
namespace {

// Where the characters of a console or file write go: the unit's record
// buffer, handed to the stream at every record end and at an open end.
class UnitSink {
 public:
  explicit UnitSink(detail::Unit& unit) : unit_(unit) { unit_.record.clear(); }

  char* reserve(std::size_t n) {
    std::string& record = unit_.record;
    const std::size_t at = record.size();
    record.resize(at + n);
    return record.data() + at;
  }
  void append(std::string_view text) { unit_.record.append(text); }
  void blanks(std::size_t n) { unit_.record.append(n, ' '); }
  void record_end() {
    unit_.record.push_back('\n');
    hand_on();
    detail::end_of_record(unit_);
  }
  void finish(bool open_end) {
    if (open_end) {
      hand_on();
    } else {
      record_end();
    }
  }

 private:
  void hand_on() {
    detail::hand_to_stream(unit_, unit_.record);
    unit_.record.clear();
  }

  detail::Unit& unit_;
};

// An in-memory record, written in place: one record of the target's length.
class MemorySink {
 public:
  MemorySink(std::span<char> target, const Site& site) : target_(target), site_(site) {}

  char* reserve(std::size_t n) {
    if (n > target_.size() - used_) end_of_record();
    char* at = target_.data() + used_;
    used_ += n;
    return at;
  }
  // An empty text may have no storage at all, and memcpy must not be given
  // a null pointer even for no bytes.
  void append(std::string_view text) {
    if (!text.empty()) std::memcpy(reserve(text.size()), text.data(), text.size());
  }
  void blanks(std::size_t n) { std::memset(reserve(n), ' ', n); }
  void record_end() { end_of_record(); }  // there is no second record
  void finish(bool) { std::memset(target_.data() + used_, ' ', target_.size() - used_); }

 private:
  [[noreturn]] void end_of_record() { detail::fail_run("End of record", nullptr, site_); }

  std::span<char> target_;
  const Site& site_;
  std::size_t used_ = 0;
};

// Appends the characters of a literal item, a doubled enclosing quote as
// one; the other quote character stands as written.
template <typename Sink>
void append_literal(Sink& sink, std::string_view text, bool doubled, char quote) {
  if (!doubled) {
    sink.append(text);
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == quote && text[i + 1] == quote) {
      sink.append(text.substr(start, i + 1 - start));
      start = ++i + 1;
    }
  }
  sink.append(text.substr(start));
}

template <typename Sink>
void append_text(Sink& sink, const Item& item, std::string_view text) {
  if (!item.has_width()) {
    sink.append(text);
    return;
  }
  std::size_t w = item.width;
  if (text.size() >= w) {
    sink.append(text.substr(0, w));
  } else {
    sink.blanks(w - text.size());
    sink.append(text);
  }
}

// The field editors write exactly w characters straight into the sink. The
// value is of the item's kind: the statement's values were matched to its
// layout.
template <typename Sink>
void append_field(Sink& sink, const Item& item, const Value& value) {
  switch (item.kind) {
    case ItemKind::text:
      append_text(sink, item, value.text_value);
      return;
    case ItemKind::integer:
      format_integer(sink.reserve(item.width), value.integer_value, item.width, item.digits);
      return;
    case ItemKind::real:
      format_general(sink.reserve(item.width), value.real_value, item.width, item.digits);
      return;
    default:
      return;
  }
}

template <typename Sink>
void run_items(Sink& sink, const Layout& layout, std::span<const Value> values) {
  std::size_t pending_blanks = 0;
  std::size_t next_value = 0;
  bool open_end = false;
  for (const Item& item : layout) {
    switch (item.kind) {
      case ItemKind::blanks:
        pending_blanks += item.width;
        continue;
      case ItemKind::record_end:
        pending_blanks = 0;
        sink.record_end();
        continue;
      case ItemKind::open_end:
        open_end = true;
        continue;
      default:
        break;
    }
    if (pending_blanks > 0) {
      sink.blanks(pending_blanks);
      pending_blanks = 0;
    }
    if (item.kind == ItemKind::literal) {
      append_literal(sink, layout.literal(item), item.doubled_quotes, layout.quote(item));
    } else {
      append_field(sink, item, values[next_value++]);
    }
  }
  sink.finish(open_end);  // pending blanks are dropped
}

}  // namespace

void detail::write_statement(std::int32_t number, const LayoutAt& at, std::span<const Value> values,
                             bool values_matched) {
  using namespace detail;
  Unit& unit = connected_unit(number, StatementAccess::write, at.site());
  if (!values_matched && !values_match(at.layout(), values)) layout_mismatch(at, &unit);
  if (at.path() == LayoutPath::whole_text) {
    // The text, matched to the layout, is the record, handed on as it stands.
    hand_record_to_stream(unit, values[0].text_value);
  } else {
    UnitSink sink(unit);
    run_items(sink, at.layout(), values);
  }
  cut_after_write(unit);
}

void detail::write_statement(std::span<char> target, const LayoutAt& at, std::span<const Value> values,
                             bool values_matched) {
  if (!values_matched && !values_match(at.layout(), values)) detail::layout_mismatch(at, nullptr);
  MemorySink sink(target, at.site());
  run_items(sink, at.layout(), values);
}

}  // namespace textio
