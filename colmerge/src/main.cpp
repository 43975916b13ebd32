// The colmerge program entry: --help, -h and --version alone are answered
// here; any other command line starts the run.
#include "cli/info_request.hpp"
#include "colmerge/program.hpp"
#include "textio/run.hpp"
#include "usage.hpp"

int main(int argc, char** argv) {
  if (const auto status = cli::answer_info_request(argc, argv, colmerge::kProgramInfo)) return *status;
  textio::run_program(argc, argv, colmerge::run);
}
