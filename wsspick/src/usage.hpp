// What --help, -h and --version answer, before the run starts.
#pragma once

#include "cli/info_request.hpp"

namespace wsspick {

// The program's name, version line and usage text. Only a command line of
// one of those arguments alone is answered; every other is a run, so
// `--help 5` names the report "--help.OUT".
extern const cli::ProgramInfo kProgramInfo;

}  // namespace wsspick
