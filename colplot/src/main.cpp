// The colplot program entry: --help, -h and --version, anywhere on the
// line, are answered by the run; any other command line draws a chart.
#include "run_program.hpp"

int main(int argc, char** argv) { return colplot::run_program(argc, argv); }
