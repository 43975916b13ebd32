// --help, -h and --version, answered before a program's run starts.
#pragma once

#include <optional>
#include <string_view>

namespace cli {

struct ProgramInfo {
  std::string_view name;     // names the program in the message of a failed write
  std::string_view version;  // the --version line, line end included
  std::string_view usage;    // the --help text
};

// When the only argument is --help, -h or --version, writes the usage text or
// the version to standard output and gives the exit status: 0, or 2 with a
// message on standard error when standard output cannot take it. Otherwise
// gives nothing, and the command line is a run like any other.
std::optional<int> answer_info_request(int argc, char** argv, const ProgramInfo& info);

}  // namespace cli
