// colplot: draws a table written by colmerge as an SVG chart.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "cli/info_request.hpp"
#include "cli/program_versions.hpp"
#include "colplot/command_line.hpp"
#include "colplot/failure.hpp"
#include "colplot/plot_table.hpp"

namespace {

// Help text that cli::answer prints for --help, through kInfo; it also states the exit status that
// main returns below.
constexpr std::string_view kUsage =
    "Usage: colplot TABLE [-o FILE]\n"
    "Draws a table written by colmerge (All_<stem>.txt or .csv) as an SVG chart:\n"
    "every series as a thin line of its Y values against the X row, the Average\n"
    "as a bold line over a shaded band of Average \xC2\xB1 Std Dev, round ticks, the\n"
    "stem as the title and a legend.\n"
    "\n"
    "The chart goes beside the table, named like it with .svg in place of .txt\n"
    "or .csv (All_run.txt gives All_run.svg), unless -o names another file.\n"
    "\n"
    "  -o FILE    write the chart to FILE\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when the chart is written; 2 for a usage error, a table\n"
    "that cannot be read (the message names the file and the line), or a chart\n"
    "that cannot be written. No chart is left half-written.\n";

// COLPLOT_VERSION must come from the build as a string literal, since it is joined to the literals
// beside it at compile time.
constexpr cli::ProgramInfo kInfo = {"colplot", "colplot " COLPLOT_VERSION "\n", kUsage};

// Writes text exactly as given, with no line end added; the result of fputs is not checked, so a
// failed write to stderr goes unreported.
void say(std::FILE* stream, const std::string& text) { std::fputs(text.c_str(), stream); }

}  // namespace

int main(int argc, char** argv) {
  try {
    // Parsing throws UsageError for a bad command line; when line.info is set (help or version
    // asked for), cli::answer's status is returned and no table is read.
    const colplot::CommandLine line = colplot::parse_command_line(argc, argv);
    if (line.info) return cli::answer(*line.info, kInfo);
    // Any failure to read the table or write the chart arrives here as an exception, so reaching
    // the next line means the chart was written.
    colplot::plot_table(line.table, line.output);
    return 0;
  } catch (const colplot::UsageError& error) {
    say(stderr, std::string("colplot: ") + error.what() + "\nTry 'colplot --help' for more information.\n");
  } catch (const colplot::Failure& error) {
    say(stderr, std::string("colplot: ") + error.what() + "\n");
  } catch (const std::bad_alloc&) {
    say(stderr, "colplot: out of memory\n");
  } catch (const std::exception& error) {
    say(stderr, std::string("colplot: ") + error.what() + "\n");
  }
  // Every caught failure ends here, so all of them share status 2.
  return 2;
}
