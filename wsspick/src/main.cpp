// The wsspick program entry: --help, -h and --version alone are answered
// here; any other command line starts the run.
#include "cli/info_request.hpp"
#include "textio/run.hpp"
#include "usage.hpp"
#include "wsspick/program.hpp"

int main(int argc, char** argv) {
  if (const auto status = cli::answer_info_request(argc, argv, wsspick::kProgramInfo)) return *status;
  textio::run_program(argc, argv, wsspick::run);
}
