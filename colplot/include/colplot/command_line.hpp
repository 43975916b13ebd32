// colplot TABLE [-o FILE] | --help | -h | --version
#pragma once

#include <optional>
#include <string>

#include "cli/info_request.hpp"
#include "colplot/failure.hpp"

namespace colplot {

// A command line colplot cannot make sense of; main adds a pointer to --help.
class UsageError : public Failure {
 public:
  using Failure::Failure;
};

struct CommandLine {
  std::optional<cli::InfoRequest> info;  // asked for instead of a chart
  std::string table;
  std::optional<std::string> output;
};

// Arguments are taken in order: --help, -h or --version ends the parse; "--"
// makes every later argument a name. Throws UsageError.
CommandLine parse_command_line(int argc, const char* const* argv);

}  // namespace colplot
