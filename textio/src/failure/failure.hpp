// The failure funnel: how any part of the library ends the run with a fatal
// error. Declared here, below the units, so that a unit's write error can
// end the run; defined in run/fail_run.cpp, with the fatal messages. Every
// end of the run goes through one routine, end_run (run/run.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "failure/run_state.hpp"
#include "textio/data_source.hpp"
#include "textio/site.hpp"

namespace textio::detail {

struct Unit;

// What a statement does with its unit.
enum class StatementAccess { read, write };

// Writes the locus, the labelled message and the call listing to descriptor
// 2, closes every unit and exits with status 2. source and field say where
// in the data the failing statement stands: the file line an in-memory
// record came from, and the field that could not be converted (nullptr when
// none). Given a number that is not connected, the locus names the number
// alone.
[[noreturn]] void fail_run(std::string_view message, const Unit* unit, const Site& site, const DataSource& source = {},
                           const std::string_view* field = nullptr);
[[noreturn]] void fail_run(std::string_view message, std::int32_t unit_number, const Site& site);

// "Cannot <verb> file '<name>': <the system's text for error>".
std::string cannot_message(std::string_view verb, std::string_view name, int error);

// An operating-system failure on a unit's descriptor ("Cannot write to file
// '%s': %s", "Cannot read from file '%s': %s") fails the run at site. Met
// while the units are closed at the end of the run, it is reported once (at
// "the end of the run"), the status becomes 2 and the other closes go on.
[[noreturn]] void io_failure(const Unit& unit, int error, StatementAccess access, const Site& site);

// A failure while writing out pending output: at the statement being
// carried out.
[[noreturn]] inline void io_failure(const Unit& unit, int error, StatementAccess access) {
  io_failure(unit, error, access, run_state().statement);
}

}  // namespace textio::detail
