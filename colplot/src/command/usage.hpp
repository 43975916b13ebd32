// What --help, -h and --version answer, wherever they stand on the line.
#pragma once

#include "cli/info_request.hpp"

namespace colplot {

// The program's name, version lines and usage text. The version lines name
// the formats this build writes, as its renderer says.
extern const cli::ProgramInfo kProgramInfo;

}  // namespace colplot
