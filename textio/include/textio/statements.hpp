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

#include "textio/data_source.hpp"
#include "textio/fixed_text.hpp"
#include "textio/layout_at.hpp"
#include "textio/site.hpp"
#include "textio/value_kinds.hpp"
#include "textio/value_match.hpp"

namespace textio {

enum class ReadStatus { done, end_of_file };

namespace detail {
// The statements proper. values_matched: the values were matched to the
// layout when the program was built; otherwise the statement matches them
// first, and a mismatch fails the run with "Layout '...' does not match its
// values".
void write_statement(std::int32_t number, const LayoutAt& at, std::span<const Value> values, bool values_matched);
void write_statement(std::span<char> target, const LayoutAt& at, std::span<const Value> values, bool values_matched);
ReadStatus read_statement(std::int32_t number, const LayoutAt& at, std::span<const Destination> dests, bool end_handler,
                          bool dests_matched);
void read_statement(std::string_view record, const LayoutAt& at, std::span<const Destination> dests,
                    const DataSource& source, bool dests_matched);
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
                           const DataSource& source = {}) {
  detail::read_statement(record, layout, dests, source, false);
}

// The templates gather the values; a literal layout converts to the
// LayoutFor of their types, which matches it to them when the program is
// built. The values' own types are the only ones deduced. The layout is
// taken by value: a literal is made in place, and a layout made ahead is
// copied at the call, which makes the statement's own place its locus.
template <typename... V>
void write_layout(std::int32_t unit, LayoutFor<std::type_identity_t<V>...> layout, const V&... values) {
  const std::array<Value, sizeof...(V)> list{Value(values)...};
  detail::write_statement(unit, layout, list, layout.matched_when_built());
}

template <std::size_t N, typename... V>
void write_layout(FixedText<N>& record, LayoutFor<std::type_identity_t<V>...> layout, const V&... values) {
  const std::array<Value, sizeof...(V)> list{Value(values)...};
  detail::write_statement(record.span(), layout, list, layout.matched_when_built());
}

// Read without an end-of-file handler: an end of input fails the run with
// "End of file".
template <typename... D>
void read_record(std::int32_t unit, LayoutFor<std::type_identity_t<D>...> layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  detail::read_statement(unit, layout, list, false, layout.matched_when_built());
}

// Read with an end-of-file handler: an end of input returns end_of_file,
// leaves the destinations as they were and puts the unit past its end.
template <typename... D>
[[nodiscard]] ReadStatus read_record_or_end(std::int32_t unit, LayoutFor<std::type_identity_t<D>...> layout,
                                            D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  return detail::read_statement(unit, layout, list, true, layout.matched_when_built());
}

// Read from an in-memory record: the FixedText up to its last non-blank
// character.
template <std::size_t N, typename... D>
void read_record(const FixedText<N>& record, LayoutFor<std::type_identity_t<D>...> layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  detail::read_statement(record.trimmed(), layout, list, DataSource{}, layout.matched_when_built());
}

// The same, for a record taken from a file's line: a field that cannot be
// converted is reported with source's file and line.
template <std::size_t N, typename... D>
void read_record(const FixedText<N>& record, const DataSource& source, LayoutFor<std::type_identity_t<D>...> layout,
                 D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  detail::read_statement(record.trimmed(), layout, list, source, layout.matched_when_built());
}

}  // namespace textio
