/*
 * Parses a line naming one table and an optional -o, by hand: a help or version request ends the
 * parse, '--' makes every later argument a name, and any other argument that starts with '-' is
 * refused.
 */
#include "colplot/command_line.hpp"

#include <string_view>

namespace colplot {

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  bool have_table = false;
  bool names_only = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!names_only) {
      // Until '--' is seen, every argument is first tested as a help or version request, but a
      // value consumed by -o is not.
      line.info = cli::info_request(arg);
      if (line.info) return line;
    }
    if (!names_only && arg == "--") {
      names_only = true;
      continue;
    }
    if (!names_only && arg == "-o") {
      if (line.output) throw UsageError("-o given twice");
      if (i + 1 == argc || std::string_view(argv[i + 1]).empty()) throw UsageError("-o needs a file name");
      line.output = argv[++i];
      continue;
    }
    // A lone '-' passes this test and is taken as a table name.
    if (!names_only && arg.size() > 1 && arg.front() == '-') {
      throw UsageError("unknown option '" + std::string(arg) + "'");
    }
    if (have_table) throw UsageError("one table at a time; '" + std::string(arg) + "' is one too many");
    if (arg.empty()) throw UsageError("the table's name is empty");
    line.table = arg;
    have_table = true;
  }
  if (!have_table) throw UsageError("no table given");
  return line;
}

}  // namespace colplot
