// --help, -h and --version, answered before the run starts.
#pragma once

#include <optional>

namespace colmerge {

// When the only argument is --help, -h or --version, writes the usage text or
// the version to standard output and gives the exit status (0, or 2 when
// standard output cannot take it). Otherwise gives nothing: every other
// command line is a run, so `--help 3` names a first file "--help".
std::optional<int> answer_info_request(int argc, char** argv);

}  // namespace colmerge
