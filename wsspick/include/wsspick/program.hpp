// The wsspick program: its body, start-up, the scan of the report and the
// summary, in that order.
#pragma once

namespace wsspick {

// Runs the whole program on the console units and the current directory.
// It returns at the normal end; the orderly stops and the fatal errors end
// the process from inside textio.
void run();

}  // namespace wsspick
