// For test harnesses and fuzz targets only (the programs never call this):
// once enabled, ending the run unwinds back to the caller as a RunEnded
// exception instead of ending the process, and shell commands are recorded
// instead of run.
#pragma once

#include <string>
#include <vector>

#include "textio/site.hpp"

namespace textio::detail {

// The kinds of end a run has. failed: the fatal input/output error;
// stopped: the orderly stop after one of the program's own messages;
// out_of_memory: exhausted memory; normal: the program's body returned.
enum class EndKind { failed, stopped, out_of_memory, normal };

}  // namespace textio::detail

namespace textio::harness {

struct RunEnded {
  detail::EndKind how;
  int status;
  std::string message;  // the fatal message ("End of file", ...); empty for a stop or a normal end
  Site site{};          // a failure's statement, as its locus names it
};

// Turns the hooks on for the rest of the process.
void enable();

// The shell commands asked for since the last reset, in order.
const std::vector<std::string>& commands();

// Forgets the recorded commands, lets go of every claim on working files,
// and disconnects every file unit without writing out its pending output;
// units 0, 5 and 6 are connected again to the standard descriptors.
void reset();

}  // namespace textio::harness
