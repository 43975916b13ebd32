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
#include "textio/run.hpp"
#include "textio/site.hpp"
#include "textio/value_match.hpp"

namespace textio {

// One value of a write: a 32-bit integer, a single-precision real or a text,
// of any type the kind table names (double is not one: the programs compute
// in single precision).
struct Value {
  using Kind = ValueKind;
  Kind kind;
  std::int32_t integer_value = 0;
  float real_value = 0.0F;
  std::string_view text_value{};

  template <StatementValue T>
  constexpr Value(const T& v) : kind(kind_of<T>()) {
    if constexpr (kind_of<T>() == Kind::integer) {
      integer_value = v;
    } else if constexpr (kind_of<T>() == Kind::real) {
      real_value = v;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      text_value = v;
    } else {
      text_value = std::string_view(v.data(), v.size());
    }
  }
};

// One destination of a read: a text field, a 32-bit integer or a real, of a
// type the kind table lets a read fill.
struct Destination {
  using Kind = ValueKind;
  Kind kind;
  std::span<char> text{};
  std::int32_t* integer = nullptr;
  float* real = nullptr;

  template <typename T>
  constexpr Destination(T& v) : kind(kind_of<T>()) {
    constexpr bool is_string = std::is_same_v<std::remove_cv_t<T>, std::string>;
    static_assert(!is_string,
                  "a std::string is no read destination: its size is what it holds, not a field width; "
                  "read into a FixedText, or a std::span<char> sized on purpose");
    static_assert(is_string || StatementDestination<T>,
                  "a read destination must be a std::int32_t, a float, a FixedText or a std::span<char>");
    if constexpr (!StatementDestination<T>) {
      return;
    } else if constexpr (kind_of<T>() == Kind::integer) {
      integer = &v;
    } else if constexpr (kind_of<T>() == Kind::real) {
      real = &v;
    } else if constexpr (std::is_same_v<T, std::span<char>>) {
      text = v;
    } else {
      text = v.span();
    }
  }
  // A span is itself a view of the caller's field: taken by value.
  constexpr Destination(std::span<char> v) : kind(Kind::text), text(v) {}
};

enum class ReadStatus { done, end_of_file };

// Where the record the last read statement on unit took came from: the
// unit's file name and that record's line number (1 for the first record
// after the open). The name stays valid while the unit is connected.
DataSource last_record_source(std::int32_t number);

namespace detail {
// The statements proper. values_matched: the values were matched to the
// layout when the program was built; otherwise the statement matches them
// first, and a mismatch fails the run with "Layout '...' does not match its
// values".
void write_statement(std::int32_t number, const LayoutAt& at, std::span<const Value> values, bool values_matched);
void write_statement(std::span<char> target, const LayoutAt& at, std::span<const Value> values,
                     bool values_matched);
ReadStatus read_statement(std::int32_t number, const LayoutAt& at, std::span<const Destination> dests,
                          bool end_handler, bool dests_matched);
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
void read_record(const FixedText<N>& record, const DataSource& source,
                 LayoutFor<std::type_identity_t<D>...> layout, D&... dests) {
  const std::array<Destination, sizeof...(D)> list{Destination(dests)...};
  detail::read_statement(record.trimmed(), layout, list, source, layout.matched_when_built());
}

// The in-memory record a command argument is read through.
inline constexpr std::size_t kArgumentRecordLength = 40;

// Takes command argument n as if it were the reply typed at a prompt: its
// first Kept characters (the field a program receives it in), blank-padded
// to an in-memory record of kArgumentRecordLength, are read under the
// prompt's layout. A field that cannot be converted fails the run with the
// locus of the call.
template <std::size_t Kept, typename D>
void read_argument_as_reply(std::int32_t n, LayoutFor<std::type_identity_t<D>> layout, D& dest) {
  static_assert(Kept <= kArgumentRecordLength);
  FixedText<kArgumentRecordLength> record;
  get_argument(n, record.span().first(Kept));
  const std::array<Destination, 1> list{Destination(dest)};
  detail::read_statement(record.trimmed(), layout, list, DataSource{}, layout.matched_when_built());
}

// Reads one whole record of any length (its line end not included) into
// line, with an end-of-file handler.
[[nodiscard]] ReadStatus read_whole_record(std::int32_t number, std::string& line, Site site = Site::here());

// Converts a real field given as a text of any length by the real-field
// rules; a bad value fails the run with "Bad value during floating point
// read".
float read_real_field(std::string_view field, int implied_decimals = 0, Site site = Site::here());
// The same for a field of a file's line: a bad value names source's file and
// line.
float read_real_field(std::string_view field, const DataSource& source, int implied_decimals = 0,
                      Site site = Site::here());

}  // namespace textio
