// The stream rules: how a unit's records reach its descriptor, and how its
// input is taken from it.
#pragma once

#include <cstddef>
#include <string_view>

#include "textio/site.hpp"
#include "unit/unit.hpp"

namespace textio::detail {

inline constexpr std::size_t kStreamBuffer = 8192;
inline constexpr std::size_t kFlushMark = 4096;
inline constexpr std::size_t kTerminalRead = 80;

// Output.
void hand_to_stream(Unit& unit, std::string_view piece);
void end_of_record(Unit& unit);  // after a record and its line feed were handed on
// Hands on text and its line feed as one piece, then ends the record.
void hand_record_to_stream(Unit& unit, std::string_view text);
void flush_stream(Unit& unit);

// First write cuts the file: at the end of a write statement on a file unit
// still before its end.
void cut_file(Unit& unit);
inline void cut_after_write(Unit& unit) {
  if (unit.kind == UnitKind::file && unit.end == EndState::before_end) cut_file(unit);
}

// Input: next byte of the unit's stream, or -1 at the end of input. The
// taken block is read byte by byte inline; refill_and_take reads the next one.
int refill_and_take(Unit& unit, const Site& site);
inline int next_byte(Unit& unit, const Site& site) {
  if (unit.in_pos < unit.in_len) return static_cast<unsigned char>(unit.in_buffer[unit.in_pos++]);
  return refill_and_take(unit, site);
}

}  // namespace textio::detail
