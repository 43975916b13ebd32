// The wsspick program entry: starts the run and runs the body.
#include "textio/units.hpp"
#include "wsspick/program.hpp"

int main(int argc, char** argv) { return textio::run_program(argc, argv, wsspick::run); }
