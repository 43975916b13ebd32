// The write statement: items taken left to right into the unit's record
// buffer, each record handed to the stream at its line end, and an open
// record handed on without one.
#include <cstring>

#include "textio/field_format.hpp"
#include "textio/io.hpp"
#include "unit.hpp"

namespace textio {
namespace {

// Appends the characters of a literal item, a doubled enclosing quote as
// one; the other quote character stands as written.
void append_literal(std::string& out, std::string_view text, bool doubled, char quote) {
  if (!doubled) {
    out.append(text);
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == quote && i + 1 < text.size() && text[i + 1] == quote) ++i;
  }
}

void append_text(std::string& out, const Item& item, std::string_view text) {
  if (!item.has_width) {
    out.append(text);
    return;
  }
  std::size_t w = item.width;
  if (text.size() >= w) {
    out.append(text.substr(0, w));
  } else {
    out.append(w - text.size(), ' ');
    out.append(text);
  }
}

void append_field(std::string& out, const Item& item, const Value& value) {
  char field[kMaxFieldWidth];
  switch (item.kind) {
    case ItemKind::text:
      append_text(out, item, value.kind == Value::Kind::text ? value.text_value : std::string_view{});
      return;
    case ItemKind::integer: {
      std::int32_t v = value.kind == Value::Kind::integer ? value.integer_value : 0;
      int n = format_integer(field, v, item.width, item.digits);
      out.append(field, static_cast<std::size_t>(n));
      return;
    }
    case ItemKind::real: {
      float v = value.kind == Value::Kind::real ? value.real_value : 0.0F;
      int n = format_general(field, v, item.width, item.digits);
      out.append(field, static_cast<std::size_t>(n));
      return;
    }
    default:
      return;
  }
}

// Runs the items of a layout. Each completed record (with its line end) and,
// at the end, an open record are passed to emit; returns true when the write
// ended with an open end.
template <typename Emit>
bool run_items(std::string& record, const Layout& layout, std::span<const Value> values, Emit&& emit) {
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
        record.push_back('\n');
        emit(record, true);
        record.clear();
        continue;
      case ItemKind::open_end:
        open_end = true;
        continue;
      default:
        break;
    }
    if (item.takes_value() && next_value == values.size()) break;  // no value left: the write ends
    record.append(pending_blanks, ' ');
    pending_blanks = 0;
    if (item.kind == ItemKind::literal) {
      append_literal(record, layout.literal(item), item.doubled_quotes, layout.quote(item));
    } else {
      append_field(record, item, values[next_value++]);
    }
  }
  if (!open_end) record.push_back('\n');
  emit(record, !open_end);
  record.clear();
  return open_end;
}

}  // namespace

void write_statement(std::int32_t number, const LayoutAt& at, std::span<const Value> values) {
  using namespace detail;
  run_state().statement = at.site;
  Unit* unit = find_unit(number);
  if (unit == nullptr) fail_run("Unit " + std::to_string(number) + " is not connected", number, at.site);
  if (unit->access == Access::read_only) fail_run("Cannot write to file opened for READ", unit, at.site);
  if (unit->end == EndState::past_end) {
    fail_run("Sequential READ or WRITE not allowed after EOF marker, possibly use REWIND or BACKSPACE", unit,
             at.site);
  }
  run_items(unit->record, at.layout, values, [unit](const std::string& piece, bool record_ended) {
    hand_to_stream(*unit, piece);
    if (record_ended) end_of_record(*unit);
  });
  cut_after_write(*unit);
}

void write_statement(std::span<char> target, const LayoutAt& at, std::span<const Value> values) {
  std::string text;
  std::size_t records = 0;
  run_items(text, at.layout, values, [&](const std::string& piece, bool record_ended) {
    std::string_view body(piece);
    if (record_ended) body.remove_suffix(1);
    if (++records > 1 || body.size() > target.size()) {
      detail::fail_run("End of record", nullptr, at.site);
    }
    std::memcpy(target.data(), body.data(), body.size());
    for (std::size_t i = body.size(); i < target.size(); ++i) target[i] = ' ';
  });
}

}  // namespace textio
