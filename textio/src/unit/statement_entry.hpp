// How every public entry that uses a unit begins.
#pragma once

#include "failure/run_state.hpp"
#include "textio/site.hpp"
#include "unit/gathered_output.hpp"
#include "unit/unit.hpp"

namespace textio::detail {

// What an entry must write out before it goes on. The gate for what is due
// is passed wherever a file can be seen from outside the run:
// - a console statement begins: the person at the terminal, or a script
//   reading the output, may look at the files in between;
// - a unit is opened or closed: another connection, or another program,
//   may read the file;
// - a shell command starts: the command reads the files, so the stream
//   buffers are emptied too (the full flush).
// A close passes it in remove_unit, after taking the unit out of the table,
// for close_unit and every end of the run alike; a file's cut at its first
// write statement passes it in cut_file. File statements skip it on purpose:
// gathered output stays gathered, which is what makes it fast.
enum class Gate { skipped, due_output, full_flush };

// The first thing every public entry that uses a unit constructs: it records
// the statement's site, the locus of a failure met while pending output is
// written, and passes the gate the entry needs.
class StatementEntry {
 public:
  StatementEntry(const Site& site, Gate gate) {
    run_state().statement = site;
    if (gate == Gate::due_output) write_out_due();
    if (gate == Gate::full_flush) flush_all_units();
  }
  StatementEntry(const StatementEntry&) = delete;
  StatementEntry& operator=(const StatementEntry&) = delete;
};

// Begins a read or write statement at site on unit number and gives the
// unit; the run fails when the number is not connected, when the unit was
// opened only the other way, or when it is past its end of input. A console
// statement passes the gate; a file statement skips it.
inline Unit& connected_unit(std::int32_t number, StatementAccess access, const Site& site) {
  Unit* unit = find_unit(number);
  const Access other_way = access == StatementAccess::read ? Access::write_only : Access::read_only;
  if (unit == nullptr || unit->access == other_way || unit->end == EndState::past_end) [[unlikely]] {
    refuse_statement(number, unit, access, site);
  }
  const StatementEntry entry(site, unit->kind == UnitKind::file ? Gate::skipped : Gate::due_output);
  return *unit;
}

}  // namespace textio::detail
