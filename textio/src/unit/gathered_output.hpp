// Gathered output. The stream rules decide what a file holds; a gathering
// unit hands the system what they have written out by now (its due bytes)
// in larger pieces, and at every point where the file can be seen from
// outside (console input and output, descriptor 2, an open, a close, a cut,
// a shell command, every end of the run) all due bytes are written first.
#pragma once

#include <atomic>
#include <cstddef>

#include "unit/unit.hpp"

namespace textio::detail {

// What a gathering unit holds back beyond the stream buffer.
inline constexpr std::size_t kGathered = std::size_t{128} * 1024;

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
// The gate for what is due: writes every gathering unit's due bytes, so that
// each file holds what the stream rules have written out by now. Entries
// pass it through StatementEntry (unit/statement_entry.hpp); a unit's close
// and a file's cut pass it too. write_due_for_stderr is its signal-safe twin
// before anything goes to descriptor 2.
void write_out_due();
// Gives the unit's gathering slot back without writing anything (at its
// close, after everything was written, and when the test harness drops it).
void release_gathering_slot(Unit& unit);
// Writes the unit's due bytes and goes on under the plain stream rules: a
// second connection to its file has come.
void switch_to_plain_stream(Unit& unit);

}  // namespace textio::detail
