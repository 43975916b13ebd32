// The colplot program: its whole run, from the command line to the exit
// status.
#pragma once

namespace colplot {

// Draws the chart the command line asks for, or answers --help, -h or
// --version. Gives the exit status: 0 when the chart is written or the
// answer given, 2 otherwise, with a message on standard error.
int run(int argc, char** argv);

}  // namespace colplot
