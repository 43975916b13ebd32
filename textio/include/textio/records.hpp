// What a program reads besides its statements: a command argument taken as
// a prompt's reply, a whole record of any length, a real field given as a
// text, and where the last record read came from. The statements
// (textio/statements.hpp) come with it.
//
//   textio::read_argument_as_reply<40>(2, "(i5)", count);
//   if (textio::read_whole_record(10, line) == textio::ReadStatus::end_of_file) ...
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "textio/data_source.hpp"
#include "textio/fixed_text.hpp"
#include "textio/layout_at.hpp"
#include "textio/run.hpp"
#include "textio/site.hpp"
#include "textio/statements.hpp"
#include "textio/value_kinds.hpp"

namespace textio {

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

// Where the record the last read statement on unit number took came from: the
// unit's file name and that record's line number (1 for the first record
// after the open). The name stays valid while the unit is connected.
DataSource last_record_source(std::int32_t number);

}  // namespace textio
