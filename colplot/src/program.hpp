// The colplot program's body: the chart a command line asks for, from
// reading its inputs to writing the chart.
#pragma once

#include "command/command_line.hpp"

namespace colplot {

// Draws the chart the command line asks for. Throws Failure when an input
// cannot be read or the chart cannot be written, and UsageError when the
// options do not fit the inputs; the run around it (run_program.hpp) turns
// them into a message and the exit status.
void run(const CommandLine& line);

}  // namespace colplot
