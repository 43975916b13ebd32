// colplot INPUT... [-o FILE] [--title TEXT] [--xlabel TEXT] [--ylabel TEXT]
//         [--no-runs] [--band sd|sem|ci95|none] [--mark LABEL]... [--within P]
//         [--scale N | --size WxH [--font-size PT] [--dpi N]] [--xrange LO:HI]
//         [--yrange LO:HI] [--ylog]
//         | --help | -h | --version
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/failure.hpp"
#include "cli/info_request.hpp"
#include "draw/chart_options.hpp"

namespace colplot {

inline constexpr std::size_t kMaxTables = 6;
inline constexpr int kMaxScale = 8;
inline constexpr std::size_t kMaxMarks = 6;

struct CommandLine {
  std::optional<cli::InfoRequest> info;  // asked for instead of a chart
  std::vector<std::string> inputs;
  ChartOptions options;
};

// Options and names mix in any order: --help, -h or --version ends the
// parse where it stands; "--" makes every later argument a name. Checks
// what the arguments alone tell (the counts of inputs, the values of the
// options); what fits which input is checked once the inputs are read.
// Throws UsageError.
CommandLine parse_command_line(int argc, const char* const* argv);

}  // namespace colplot
