// The write and read statements: one record layout, a target or source (a
// unit number or an in-memory FixedText record) and its values or
// destinations, in order.
//
//   textio::write_layout(6, "(/,'The prefix is ',a,/)", fname);
//   textio::read_record(5, "(i5)", k);
//   if (textio::read_record_or_end(10, "(a)", line) == textio::ReadStatus::end_of_file) ...
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "textio/fixed_text.hpp"
#include "textio/layout.hpp"
#include "textio/site.hpp"

namespace textio {

// A layout together with the place of the statement that uses it. A string
// literal is parsed at compile time; the parsed layout is still built at each
// call, so a loop that writes many values keeps it in a static constexpr
// LayoutAt (its place is then where that constant stands).
struct LayoutAt {
  Layout layout;
  Site site;

  template <std::size_t N>
  consteval LayoutAt(const char (&source)[N], const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : layout(source), site{file, line} {}
  constexpr LayoutAt(const Layout& l, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : layout(l), site{file, line} {}
};

// One value of a write: a 32-bit integer, a single-precision real or a text.
struct Value {
  enum class Kind : std::uint8_t { integer, real, text };
  Kind kind;
  std::int32_t integer_value = 0;
  float real_value = 0.0F;
  std::string_view text_value{};

  constexpr Value(std::int32_t v) : kind(Kind::integer), integer_value(v) {}
  constexpr Value(float v) : kind(Kind::real), real_value(v) {}
  constexpr Value(std::string_view v) : kind(Kind::text), text_value(v) {}
  constexpr Value(const char* v) : kind(Kind::text), text_value(v) {}
  constexpr Value(const std::string& v) : kind(Kind::text), text_value(v) {}
  template <std::size_t N>
  constexpr Value(const FixedText<N>& v) : kind(Kind::text), text_value(v.view()) {}
  Value(double) = delete;  // the programs compute in single precision
};

// One destination of a read: a text field, a 32-bit integer or a real.
struct Destination {
  enum class Kind : std::uint8_t { text, integer, real };
  Kind kind;
  std::span<char> text{};
  std::int32_t* integer = nullptr;
  float* real = nullptr;

  constexpr Destination(std::int32_t& v) : kind(Kind::integer), integer(&v) {}
  constexpr Destination(float& v) : kind(Kind::real), real(&v) {}
  constexpr Destination(std::span<char> v) : kind(Kind::text), text(v) {}
  template <std::size_t N>
  constexpr Destination(FixedText<N>& v) : kind(Kind::text), text(v.span()) {}
};

enum class ReadStatus { done, end_of_file };

// The file line an in-memory record was taken from, so that a field of it that
// cannot be converted is reported with that file and line. An empty origin
// names neither.
struct DataOrigin {
  std::string_view file{};
  std::int64_t line = 0;
};

// The origin of the record the last read statement on unit took: the unit's
// file name and that record's line number (1 for the first record after the
// open). The name stays valid while the unit is connected.
DataOrigin last_record_origin(std::int32_t unit);

// The statements proper; the templates below only gather their arguments.
void write_statement(std::int32_t unit, const LayoutAt& layout, std::span<const Value> values);
void write_statement(std::span<char> record, const LayoutAt& layout, std::span<const Value> values);
ReadStatus read_statement(std::int32_t unit, const LayoutAt& layout, std::span<const Destination> dests,
                          bool end_handler);
void read_statement(std::string_view record, const LayoutAt& layout, std::span<const Destination> dests,
                    const DataOrigin& origin = {});

template <typename... V>
void write_layout(std::int32_t unit, const LayoutAt& layout, const V&... values) {
  const std::array<Value, sizeof...(V)> list{Value(values)...};
  write_statement(unit, layout, list);
}

template <std::size_t N, typename... V>
void write_layout(FixedText<N>& record, const LayoutAt& layout, const V&... values) {
  const std::array<Value, sizeof...(V)> list{Value(values)...};
  write_statement(record.span(), layout, list);
}

// Read without an end-of-file handler: an end of input fails the run with
// "End of file".
template <typename... D>
void read_record(std::int32_t unit, const LayoutAt& layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  read_statement(unit, layout, list, false);
}

// Read with an end-of-file handler: an end of input returns end_of_file,
// leaves the destinations as they were and puts the unit past its end.
template <typename... D>
[[nodiscard]] ReadStatus read_record_or_end(std::int32_t unit, const LayoutAt& layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  return read_statement(unit, layout, list, true);
}

// Read from an in-memory record: the FixedText up to its last non-blank
// character.
template <std::size_t N, typename... D>
void read_record(const FixedText<N>& record, const LayoutAt& layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  read_statement(record.trimmed(), layout, list);
}

// The same, for a record taken from a file's line: a field that cannot be
// converted is reported with origin's file and line.
template <std::size_t N, typename... D>
void read_record(const FixedText<N>& record, const DataOrigin& origin, const LayoutAt& layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  read_statement(record.trimmed(), layout, list, origin);
}

// Reads one whole record of any length (its line end not included) into
// line, with an end-of-file handler.
[[nodiscard]] ReadStatus read_whole_record(std::int32_t unit, std::string& line, Site site = Site::here());

// Converts a real field given as a text of any length by the real-field
// rules; a bad value fails the run with "Bad value during floating point
// read".
float read_real_field(std::string_view field, int implied_decimals = 0, Site site = Site::here());
// The same for a field of a file's line: a bad value names origin's file and
// line.
float read_real_field(std::string_view field, const DataOrigin& origin, int implied_decimals = 0,
                      Site site = Site::here());

}  // namespace textio
