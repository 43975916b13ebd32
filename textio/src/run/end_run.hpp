// The one end of a run (run/run.cpp), and the reports of its fatal ends
// (run/fail_run.cpp).
#pragma once

#include <string_view>

#include "textio/data_source.hpp"
#include "textio/harness.hpp"
#include "textio/site.hpp"

namespace textio::detail {

struct Unit;

// How a run ends, and what its end reports.
struct RunEnd {
  EndKind how;
  int status;
  std::string_view message{};  // a failure's message; what could not be allocated
  const Unit* unit = nullptr;  // a failure's: the statement's unit
  Site site{};
  DataSource source{};                      // a failure's: where in the data
  const std::string_view* field = nullptr;  // a conversion failure's field
};

// Under the test harness it unwinds to the caller. Otherwise: the message,
// if any (a fatal report and its call listing, or the orderly stop's
// floating-point note), then every unit closed with its pending output
// written, then the exit status. A failure met during the closes comes back
// here: it is reported unless one was already, the status becomes 2, and the
// remaining closes go on from here. For exhausted memory nothing on the way
// allocates.
[[noreturn]] void end_run(const RunEnd& end);

// A failure's report on descriptor 2: the locus line, the labelled message
// and the call listing.
void write_failure_report(const RunEnd& end);

// Exhausted memory's report on descriptor 2, made without allocating: the
// system's text, what could not be allocated and the call listing.
void write_out_of_memory_report(std::string_view message);

}  // namespace textio::detail
