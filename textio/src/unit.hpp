// The unit table's entries and the services the statements share. Internal
// to textio.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "textio/site.hpp"

namespace textio::detail {

enum class UnitKind { console_input, console_output, error_output, file };
enum class Access { read_only, write_only, read_write };
enum class EndState { before_end, at_end, past_end };

inline constexpr std::size_t kStreamBuffer = 8192;
inline constexpr std::size_t kFlushMark = 4096;
inline constexpr std::size_t kTerminalRead = 80;

struct Unit {
  std::int32_t number = 0;
  UnitKind kind = UnitKind::file;
  std::string name;
  Access access = Access::read_write;
  EndState end = EndState::before_end;
  int fd = -1;
  bool regular = false;  // buffered exactly when the descriptor is a regular file

  // Output: the record being assembled, and the stream buffer behind it.
  std::string record;
  std::unique_ptr<char[]> out_buffer;
  std::size_t out_used = 0;

  // Input: what was taken from the descriptor and not yet used.
  std::unique_ptr<char[]> in_buffer;
  std::size_t in_pos = 0;
  std::size_t in_len = 0;
  bool in_eof = false;
  bool pending_cr = false;  // the last record ended with a CR: drop a leading LF
};

// The unit connected to number, or nullptr.
Unit* find_unit(std::int32_t number);
// Connects a new unit; the number must be free.
Unit& add_unit(Unit&& unit);
// Writes out the unit's pending output, closes its descriptor (never 0, 1 or
// 2) and removes it from the table.
void remove_unit(std::int32_t number);
// Connects units 0, 5 and 6 to the standard descriptors.
void connect_standard_units();
// Writes out every unit's pending output.
void flush_all_units();
// Closes every unit, in table order.
void close_all_units();
// Disconnects every unit without writing anything (test harness only).
void drop_all_units();

// Output stream rules.
void hand_to_stream(Unit& unit, std::string_view piece);
void end_of_record(Unit& unit);  // after a record and its line feed were handed on
// Hands on text and its line feed as one piece, then ends the record.
void hand_record_to_stream(Unit& unit, std::string_view text);
void flush_stream(Unit& unit);
// First write cuts the file: at the end of a write statement on a file unit
// still before its end.
void cut_after_write(Unit& unit);

// Input: next byte of the unit's stream, or -1 at the end of input. The
// taken block is read byte by byte inline; refill_and_take reads the next one.
int refill_and_take(Unit& unit, const Site& site);
inline int next_byte(Unit& unit, const Site& site) {
  if (unit.in_pos < unit.in_len) return static_cast<unsigned char>(unit.in_buffer[unit.in_pos++]);
  return refill_and_take(unit, site);
}

// Ending the run. fail_run writes the locus, the labelled message and the call
// listing to descriptor 2, closes every unit and exits with status 2.
[[noreturn]] void fail_run(std::string_view message, const Unit* unit, const Site& site);
[[noreturn]] void fail_run(std::string_view message, std::int32_t unit_number, const Site& site);
// An operating-system failure on a unit's descriptor ("Cannot write to file
// '%s': %s"): fatal unless the run is already ending through a failure, in
// which case only the exit status becomes 2.
void io_failure(const Unit& unit, int error, const char* verb);

// Run-wide state.
struct RunState {
  int argc = 0;
  char** argv = nullptr;
  bool ending = false;      // units are being closed for the end of the run
  int ending_status = 0;    // raised to 2 by a failure while ending
  bool failure_reported = false;  // a fatal error has been written already
  bool harness = false;     // test harness hooks are on
  // Where the statement being carried out stands: the locus of an
  // operating-system failure met while it writes out pending output.
  Site statement{};
};
RunState& run_state();

// Writes text straight to descriptor 2, retrying interrupted writes; used for
// every diagnostic so that a reconnected unit 0 never receives them.
void write_stderr(std::string_view text);
// Writes the listing of active calls to descriptor 2.
void write_call_listing();

}  // namespace textio::detail
