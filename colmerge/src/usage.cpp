/*
 * Holds the texts answered for --version and for --help or -h. They are built at compile time from
 * string literals: a version line carrying COLMERGE_VERSION, and a usage text covering the
 * arguments, files, prompts and exit statuses. Both are string_views over literals, so they stay
 * valid for the whole program.
 */
#include "usage.hpp"

#include <string_view>

#include "cli/program_versions.hpp"

namespace colmerge {
namespace {

// The version macro is pasted between literal pieces; the line ends with a newline.
constexpr std::string_view kVersion = "colmerge " COLMERGE_VERSION "\n";

// Its figures (2 to 9999 files, 250 points) repeat kMinFiles, kMaxFiles and kMaxValues, but
// nothing here ties them to those constants.
constexpr std::string_view kUsage =
    "Usage: colmerge [FIRST-FILE [COUNT]]\n"
    "       colmerge --help | -h | --version\n"
    "\n"
    "Merges a numbered series of data files, STEM0001.DAT, STEM0002.DAT, ...,\n"
    "into one tab-separated table, All_STEM.txt, and copies it byte for byte to\n"
    "All_STEM.csv. Run it in the folder that holds the series. FIRST-FILE names\n"
    "the first file (the stem is what stands before its counter); COUNT is the\n"
    "number of files, 2 to 9999.\n"
    "\n"
    "Each line of a series file is one point: X, Y and an optional Z, separated\n"
    "by tabs, commas or blanks; a file holds at most 250 points. The table has a\n"
    "row of the first file's X values, one row of Y values per file ending with\n"
    "that file's Xmax and Ymax, and the rows Average, Std Dev and CV %.\n"
    "\n"
    "Files:\n"
    "  reads   STEM0001.DAT to STEMnnnn.DAT (nnnn = COUNT, four digits)\n"
    "  writes  All_STEM.txt, the table, and All_STEM.csv, its copy\n"
    "  runs    cp All_STEM.txt All_STEM.csv, ls -l All_*, and on request\n"
    "          bbedit All_STEM.txt\n"
    "\n"
    "Prompts, for what the command line does not give:\n"
    "  Enter the first DAT file name\n"
    "  Enter the number of DAT files      (again while outside 2 to 9999)\n"
    "  Enter 1 to open All_STEM.txt in BBEdit   (1 opens it; anything else ends)\n"
    "\n"
    "Exit status:\n"
    "  0  the table and its copy were written\n"
    "  1  the first file of the series is missing, or a file holds more than\n"
    "     250 points (said on standard output); or memory ran out\n"
    "  2  an input or output error, reported on standard error: a file that\n"
    "     cannot be opened, read or written, a value that is not a number, or\n"
    "     the end of the console input at a prompt\n"
    "A fatal signal (SIGSEGV, SIGFPE, SIGABRT, SIGXFSZ, ...) is reported on\n"
    "standard error, and the program then ends by that signal.\n";

}  // namespace

// The name, version line and usage that main passes to cli::answer_info_request.
const cli::ProgramInfo kProgramInfo{"colmerge", kVersion, kUsage};

}  // namespace colmerge
