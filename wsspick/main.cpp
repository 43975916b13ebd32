// The wsspick program entry: --help, -h and --version alone are answered
// here; any other command line starts the run.
#include "textio/run.hpp"
#include "wsspick/program.hpp"
#include "wsspick/usage.hpp"

int main(int argc, char** argv) {
  if (const auto status = wsspick::answer_info_request(argc, argv)) return *status;
  textio::run_program(argc, argv, wsspick::run);
}
