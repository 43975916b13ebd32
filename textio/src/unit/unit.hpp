// A unit: one numbered connection, its buffers and its place in the unit
// table, which owns every connection from its open to its close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "failure/failure.hpp"
#include "textio/site.hpp"

namespace textio::detail {

enum class UnitKind { console_input, console_output, error_output, file };
enum class Access { read_only, write_only, read_write };
enum class EndState { before_end, at_end, past_end };

struct Gathering;

// A unit's output buffer, set up at its first output to a regular file. Its
// last `used` of the `held` bytes are the 8192-byte stream buffer's content;
// a gathering unit holds its due bytes in front of them (see Gathering), so
// without gathering the two counts are equal.
struct OutputBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t capacity = 0;
  std::size_t held = 0;
  std::size_t used = 0;
};

struct Unit {
  std::int32_t number = 0;
  UnitKind kind = UnitKind::file;
  std::string name;
  Access access = Access::read_write;
  EndState end = EndState::before_end;
  int fd = -1;
  bool regular = false;      // buffered exactly when the descriptor is a regular file
  std::uint64_t device = 0;  // of a file opened by name: which file it is
  std::uint64_t inode = 0;
  // A regular file opened by name that no other connection shares: its
  // output may gather (see Gathering).
  bool may_gather = false;

  // Output: the record being assembled, and the output buffer behind it.
  std::string record;
  OutputBuffer out;
  Gathering* gathering = nullptr;

  // Input: what was taken from the descriptor and not yet used.
  std::unique_ptr<char[]> in_buffer;
  std::size_t in_pos = 0;
  std::size_t in_len = 0;
  bool in_eof = false;
  std::size_t in_plain = 0;  // the block holds no CR before this offset (checked up to it)
  bool pending_cr = false;   // the last record ended with a CR: drop a leading LF
  // Records begun by read statements since the open: the line number of the
  // record in hand, for the locus of a field that cannot be converted.
  std::int64_t records_read = 0;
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

}  // namespace textio::detail
