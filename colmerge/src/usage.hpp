// What --help, -h and --version answer, before the run starts.
#pragma once

#include "cli/info_request.hpp"

namespace colmerge {

// The program's name, version line and usage text. Only a command line of
// one of those arguments alone is answered; every other is a run, so
// `--help 3` names a first file "--help".
extern const cli::ProgramInfo kProgramInfo;

}  // namespace colmerge
