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
#include <type_traits>

#include "textio/fixed_text.hpp"
#include "textio/layout_at.hpp"
#include "textio/site.hpp"
#include "textio/value_match.hpp"

namespace textio {

// One value of a write: a 32-bit integer, a single-precision real or a text.
struct Value {
  using Kind = ValueKind;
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
  using Kind = ValueKind;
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

namespace detail {
// The statements proper. values_matched: the values were matched to the
// layout when the program was built; otherwise the statement matches them
// first, and a mismatch fails the run with "Layout '...' does not match its
// values".
void write_statement(std::int32_t unit, const LayoutAt& layout, std::span<const Value> values, bool values_matched);
void write_statement(std::span<char> record, const LayoutAt& layout, std::span<const Value> values,
                     bool values_matched);
ReadStatus read_statement(std::int32_t unit, const LayoutAt& layout, std::span<const Destination> dests,
                          bool end_handler, bool dests_matched);
void read_statement(std::string_view record, const LayoutAt& layout, std::span<const Destination> dests,
                    const DataOrigin& origin, bool dests_matched);
}  // namespace detail

// The statements for values gathered at run time: always matched first.
inline void write_statement(std::int32_t unit, const LayoutAt& layout, std::span<const Value> values) {
  detail::write_statement(unit, layout, values, false);
}
inline void write_statement(std::span<char> record, const LayoutAt& layout, std::span<const Value> values) {
  detail::write_statement(record, layout, values, false);
}
inline ReadStatus read_statement(std::int32_t unit, const LayoutAt& layout, std::span<const Destination> dests,
                                 bool end_handler) {
  return detail::read_statement(unit, layout, dests, end_handler, false);
}
inline void read_statement(std::string_view record, const LayoutAt& layout, std::span<const Destination> dests,
                           const DataOrigin& origin = {}) {
  detail::read_statement(record, layout, dests, origin, false);
}

// The templates gather the values; a literal layout converts to the
// LayoutFor of their types, which matches it to them when the program is
// built. The values' own types are the only ones deduced.
template <typename... V>
void write_layout(std::int32_t unit, const LayoutFor<std::type_identity_t<V>...>& layout, const V&... values) {
  const std::array<Value, sizeof...(V)> list{Value(values)...};
  detail::write_statement(unit, layout, list, layout.at.matched_when_built);
}

template <std::size_t N, typename... V>
void write_layout(FixedText<N>& record, const LayoutFor<std::type_identity_t<V>...>& layout, const V&... values) {
  const std::array<Value, sizeof...(V)> list{Value(values)...};
  detail::write_statement(record.span(), layout, list, layout.at.matched_when_built);
}

// Read without an end-of-file handler: an end of input fails the run with
// "End of file".
template <typename... D>
void read_record(std::int32_t unit, const LayoutFor<std::type_identity_t<D>...>& layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  detail::read_statement(unit, layout, list, false, layout.at.matched_when_built);
}

// Read with an end-of-file handler: an end of input returns end_of_file,
// leaves the destinations as they were and puts the unit past its end.
template <typename... D>
[[nodiscard]] ReadStatus read_record_or_end(std::int32_t unit, const LayoutFor<std::type_identity_t<D>...>& layout,
                                            D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  return detail::read_statement(unit, layout, list, true, layout.at.matched_when_built);
}

// Read from an in-memory record: the FixedText up to its last non-blank
// character.
template <std::size_t N, typename... D>
void read_record(const FixedText<N>& record, const LayoutFor<std::type_identity_t<D>...>& layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  detail::read_statement(record.trimmed(), layout, list, DataOrigin{}, layout.at.matched_when_built);
}

// The same, for a record taken from a file's line: a field that cannot be
// converted is reported with origin's file and line.
template <std::size_t N, typename... D>
void read_record(const FixedText<N>& record, const DataOrigin& origin,
                 const LayoutFor<std::type_identity_t<D>...>& layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  detail::read_statement(record.trimmed(), layout, list, origin, layout.at.matched_when_built);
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
