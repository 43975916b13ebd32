// colplot's run, from the command line to the exit status, around the
// program's body (program.hpp).
#pragma once

namespace colplot {

// Reads the command line: --help, -h or --version anywhere on it is
// answered; any other line runs the body. Gives the exit status: 0 when the
// chart is written or the answer given, 2 otherwise, with a message on
// standard error.
int run_program(int argc, char** argv);

}  // namespace colplot
