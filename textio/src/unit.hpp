// The unit table's entries and the services the statements share. Internal
// to textio.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "textio/site.hpp"

namespace textio {
struct LayoutAt;
}

namespace textio::detail {

enum class UnitKind { console_input, console_output, error_output, file };
enum class Access { read_only, write_only, read_write };
enum class EndState { before_end, at_end, past_end };

inline constexpr std::size_t kStreamBuffer = 8192;
inline constexpr std::size_t kFlushMark = 4096;
inline constexpr std::size_t kTerminalRead = 80;
// What a gathering unit holds back beyond the stream buffer.
inline constexpr std::size_t kGathered = 128 * 1024;

struct Gathering;

struct Unit {
  std::int32_t number = 0;
  UnitKind kind = UnitKind::file;
  std::string name;
  Access access = Access::read_write;
  EndState end = EndState::before_end;
  int fd = -1;
  bool regular = false;  // buffered exactly when the descriptor is a regular file
  std::uint64_t device = 0;  // of a file opened by name: which file it is
  std::uint64_t inode = 0;
  // A regular file opened by name that no other connection shares: its
  // output may gather (see Gathering).
  bool may_gather = false;

  // Output: the record being assembled, and the stream buffer behind it.
  // out_used is what the 8192-byte stream buffer holds: the last out_used of
  // the out_held bytes of out_buffer. Without gathering the two are equal.
  std::string record;
  std::unique_ptr<char[]> out_buffer;
  std::size_t out_capacity = 0;
  std::size_t out_held = 0;
  std::size_t out_used = 0;
  Gathering* gathering = nullptr;

  // Input: what was taken from the descriptor and not yet used.
  std::unique_ptr<char[]> in_buffer;
  std::size_t in_pos = 0;
  std::size_t in_len = 0;
  bool in_eof = false;
  std::size_t in_plain = 0;  // the block holds no CR before this offset (checked up to it)
  bool pending_cr = false;  // the last record ended with a CR: drop a leading LF
  // Records begun by read statements since the open: the line number of the
  // record in hand, for the locus of a field that cannot be converted.
  std::int64_t records_read = 0;
};

// Where in the data a failing statement stands, for the locus line: the line
// of a file and the text of a field that could not be converted. A unit's own
// record names no file here (its unit part does); an in-memory record converted
// on behalf of a file's line names that file.
struct DataPosition {
  std::string_view file{};
  std::int64_t line = 0;  // 0: no line named
  const std::string_view* field = nullptr;  // present for a conversion failure
};

// The units numbered below kDirectUnits, by number: every statement looks
// its unit up, and the programs use small numbers.
inline constexpr std::int32_t kDirectUnits = 128;
extern Unit* direct_units[kDirectUnits];
Unit* find_other_unit(std::int32_t number);

// The unit connected to number, or nullptr.
inline Unit* find_unit(std::int32_t number) {
  return number >= 0 && number < kDirectUnits ? direct_units[number] : find_other_unit(number);
}
// What a statement does with its unit.
enum class StatementAccess { read, write };
// Fails the run with the reason why a statement cannot work on unit number
// (nullptr when not connected).
[[noreturn]] void refuse_statement(std::int32_t number, const Unit* unit, StatementAccess access, const Site& site);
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

// Whether the file is one of the standard descriptors' as they were at start.
bool is_standard_file(std::uint64_t device, std::uint64_t inode);
// Every unit connected, in table order.
const std::vector<std::unique_ptr<Unit>>& all_units();

// Output stream rules.
void hand_to_stream(Unit& unit, std::string_view piece);
void end_of_record(Unit& unit);  // after a record and its line feed were handed on
// Hands on text and its line feed as one piece, then ends the record.
void hand_record_to_stream(Unit& unit, std::string_view text);
void flush_stream(Unit& unit);

// Gathered output. The stream rules decide what a file holds; a gathering
// unit hands the system what they have written out by now (its due bytes)
// in larger pieces, and at every point where the file can be seen from
// outside (console input and output, descriptor 2, an open, a close, a cut,
// a shell command, every end of the run) all due bytes are written first.
struct Gathering {
  Unit* unit = nullptr;  // the unit's own code only
  int fd = -1;
  char* bytes = nullptr;
  // [0, due) of bytes is due, [0, written) of that written; a signal handler
  // may write the rest of the due bytes at any time.
  std::atomic<std::size_t> due{0};
  std::atomic<std::size_t> written{0};
  std::atomic<int> failure{0};  // of a write made for descriptor 2, still to report
};
// Sets up the unit's output buffer at its first output: gathering if it may.
void start_output(Unit& unit);
// Writes the unit's due bytes and moves what remains to the buffer's start.
void write_due(Unit& unit);
// Writes every gathering unit's due bytes (the program is about to be seen).
void write_all_due();
// The same at the start of a console statement.
inline void before_console(const Unit& unit) {
  if (unit.kind != UnitKind::file) write_all_due();
}
// Async-signal-safe: writes every gathering unit's due bytes, before
// anything goes to descriptor 2. A failure is reported later.
void write_due_for_stderr();
// Ends the unit's gathering without writing anything (at its close, after
// everything was written, and when the test harness drops it).
void end_gathering(Unit& unit);
// Writes the unit's due bytes and goes on under the plain stream rules: a
// second connection to its file has come.
void stop_gathering(Unit& unit);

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

// Ending the run. fail_run writes the locus, the labelled message and the call
// listing to descriptor 2, closes every unit and exits with status 2.
[[noreturn]] void fail_run(std::string_view message, const Unit* unit, const Site& site,
                           const DataPosition& data = {});
[[noreturn]] void fail_run(std::string_view message, std::int32_t unit_number, const Site& site);
// A statement whose values (or destinations) do not fit its layout, parsed at
// run time: fails the run with "Layout '<its text>' does not match its
// values". unit is the statement's unit, if any.
[[noreturn]] void layout_mismatch(const LayoutAt& at, const Unit* unit);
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
inline RunState& run_state() {
  static constinit RunState state;
  return state;
}

// Begins a read or write statement at site on unit number and gives the
// unit; the run fails when the number is not connected, when the unit was
// opened only the other way, or when it is past its end of input. A console
// statement first has every gathered file written up to what is due.
inline Unit& connected_unit(std::int32_t number, StatementAccess access, const Site& site) {
  run_state().statement = site;
  Unit* unit = find_unit(number);
  const Access other_way = access == StatementAccess::read ? Access::write_only : Access::read_only;
  if (unit == nullptr || unit->access == other_way || unit->end == EndState::past_end) [[unlikely]] {
    refuse_statement(number, unit, access, site);
  }
  before_console(*unit);
  return *unit;
}

// Writes text straight to descriptor 2, retrying interrupted writes; used for
// every diagnostic so that a reconnected unit 0 never receives them.
void write_stderr(std::string_view text);
// The locus's picture of a field: its first 40 bytes, with backslash, quote,
// control bytes and bytes that are not valid UTF-8 shown as \xNN, and "..."
// when the field was longer.
std::string quoted_field(std::string_view field);

}  // namespace textio::detail
