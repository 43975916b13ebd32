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

enum class InfoRequest { usage, version };

// --help and -h ask for the usage text, --version for the version; any other
// argument asks for nothing.
std::optional<InfoRequest> info_request(std::string_view argument);

// Writes what was asked for to standard output and gives the exit status: 0,
// or 2 with a message on standard error when standard output cannot take it.
int answer(InfoRequest request, const ProgramInfo& info);

// When the only argument is --help, -h or --version, answers it and gives the
// exit status. Otherwise gives nothing, and the command line is a run like
// any other.
std::optional<int> answer_info_request(int argc, char** argv, const ProgramInfo& info);

}  // namespace cli
