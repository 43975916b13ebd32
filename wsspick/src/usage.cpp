/*
 * Holds the two texts an info request prints, the version line and the usage text, and joins them
 * with the program name into the ProgramInfo that src/main.cpp hands to cli::answer_info_request.
 */
#include "usage.hpp"

#include <string_view>

#include "cli/program_versions.hpp"

namespace wsspick {
namespace {

// The WSSPICK_VERSION macro is pasted between the literals at compile time, the same macro the
// start-up banner uses, so the banner and --version show one version.
constexpr std::string_view kVersion = "wsspick " WSSPICK_VERSION "\n";

// The text restates rules kept elsewhere: the stem rule of report_file_name, the keys and back
// distances of report_keys.hpp, the 80-character ReportLine, the 0.001 floor of kSmallestPercent,
// the prompts of start-up and finish_run, and the shell commands of files_and_units and
// finish_run; a change to any of these must be copied here by hand.
constexpr std::string_view kUsage =
    "Usage: wsspick [REPORT [PERCENT]]\n"
    "       wsspick --help | -h | --version\n"
    "\n"
    "Picks the best fit from a Fitrun report, a text file whose name ends in\n"
    ".OUT and that holds several fits. Run it in the folder that holds the\n"
    "report; REPORT names it by the text before its first dot, so fit, fit.OUT\n"
    "and fit.txt all name fit.OUT. For each fit it prints the weighted sum of\n"
    "squares (WSS) beside the lowest so far, keeps the block of the report that\n"
    "holds the best fit, and counts the fits whose WSS lies less than PERCENT\n"
    "per cent above the best (0 or less counts as 0.001). Then it runs\n"
    "bbedit BEST.OUT and waits for Return.\n"
    "\n"
    "Each line holding \"Model and Parameter Definition\" marks a fit; the line\n"
    "eight lines above it must hold \"Final WSS\", with the WSS in columns\n"
    "14 to 27. A block starts at a line holding \"FINAL OUTPUT FROM Fitrun\",\n"
    "unless the line two above it holds \"MAE  =\". Only the first 80\n"
    "characters of a line count.\n"
    "\n"
    "Files:\n"
    "  reads   STEM.OUT, the report (never one of the files below)\n"
    "  writes  BEST.OUT      the block of the best fit\n"
    "          wsspickP.OUT  the parameter section of each fit, in excerpt\n"
    "          temp.OUT      the block being read; removed at the end\n"
    "  runs    cp temp.OUT BEST.OUT, rm temp.OUT, bbedit BEST.OUT\n"
    "\n"
    "Prompts, for what the command line does not give:\n"
    "  Enter the OUT file name       (again while there is no such report)\n"
    "  Enter percent from Best WWW\n"
    "  Press return to finish        (always, at the end)\n"
    "\n"
    "Exit status:\n"
    "  0  the report was read to its end\n"
    "  1  a fit without \"Final WSS\" eight lines above it: the report is not\n"
    "     the result of a normal fit (said on standard output; temp.OUT stays);\n"
    "     or memory ran out\n"
    "  2  an input or output error, reported on standard error: a file that\n"
    "     cannot be opened, read or written, a WSS or percentage that is not a\n"
    "     number, or the end of the console input at a prompt\n"
    "A fatal signal (SIGSEGV, SIGFPE, SIGABRT, SIGXFSZ, ...) is reported on\n"
    "standard error, and the program then ends by that signal.\n";

}  // namespace

const cli::ProgramInfo kProgramInfo{"wsspick", kVersion, kUsage};

}  // namespace wsspick
