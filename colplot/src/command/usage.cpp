/*
 * Holds the help text and the two version texts; the version text is chosen once, when
 * kProgramInfo is initialised, by whether the renderer writes PDF and PNG.
 */
#include "command/usage.hpp"

#include <string_view>

#include "cli/program_versions.hpp"
#include "output/render.hpp"

namespace colplot {
namespace {

// The limits stated here (6 tables, 6 marks, scale 1 to 8, font size 5 to 24 and default 7, dpi 72
// to 1200) repeat kMaxTables, kMaxMarks, kMaxScale, kDefaultFontSize and the size_options
// constants; a change to one must be made in both places.
constexpr std::string_view kUsage =
    "Usage: colplot TABLE... [-o FILE] [options]\n"
    "       colplot wsspickP.OUT [-o FILE] [options]\n"
    "Draws tables written by colmerge (All_<stem>.txt or .csv) as a chart: each\n"
    "table's runs as thin lines of their Y values against its X row, its Average\n"
    "as a bold line over a shaded band (Average \xC2\xB1 Std Dev unless --band says\n"
    "otherwise). One table keeps its own colours; up to 6 tables share one chart,\n"
    "one hue each, named in the legend by their stems. In the SVG each run is\n"
    "named by its label on hover.\n"
    "A file whose first line does not begin with 'X Values >' is read as\n"
    "wsspick's excerpt file: the chart shows each fit's WSS against its number\n"
    "and marks the best fit.\n"
    "\n"
    "The chart goes beside the input, named like it with .svg in place of .txt or\n"
    ".csv (All_run.txt gives All_run.svg) or of the excerpt file's extension\n"
    "(wsspickP.OUT gives wsspickP.svg), unless -o names another file. A name\n"
    "ending in .pdf or .png (any case) gives a PDF or a PNG; .svg or no\n"
    "extension an SVG.\n"
    "\n"
    "  -o FILE         write the chart to FILE (needed for several tables)\n"
    "  --title TEXT    the chart's title (default: the stems, joined by \", \")\n"
    "  --xlabel TEXT   a title for the X axis (fits chart: \"fit, in report order\")\n"
    "  --ylabel TEXT   a title for the Y axis (fits chart: \"WSS\")\n"
    "  --no-runs       tables only: leave out the runs, keep averages and bands\n"
    "  --band B        tables only: the band about each Average, B one of\n"
    "                  sd    \xC2\xB1 1 Std Dev (the default)\n"
    "                  sem   \xC2\xB1 1 SEM, Std Dev / \xE2\x88\x9An, n the table's runs\n"
    "                  ci95  the 95 % confidence interval of the mean,\n"
    "                        \xC2\xB1 t(0.975, n - 1) \xC3\x97 Std Dev / \xE2\x88\x9An\n"
    "                  none  no band\n"
    "  --mark LABEL    tables only: draw the run of that row label bold, in a\n"
    "                  colour of its own, labelled where it stands apart;\n"
    "                  STEM:LABEL names one table's run; up to 6 times: two or\n"
    "                  more marks are named in the legend, dashed once the\n"
    "                  colours run out\n"
    "  --within P      excerpt file only: draw the line P % above the best WSS\n"
    "                  and count the fits under it\n"
    "  --xrange LO:HI  the X axis from LO to HI exactly, what lies beyond cut off;\n"
    "                  an end left empty is chosen from the data (--xrange 0:)\n"
    "  --yrange LO:HI  the same for the Y axis\n"
    "  --ylog          a logarithmic Y axis; values at or below 0 are left out,\n"
    "                  a line saying how many cells of each table\n"
    "  --scale N       PNG only: N pixels a unit of the 800 x 500 chart, N from\n"
    "                  1 to 8 (default 2)\n"
    "  --size WxH      the chart at the size it is printed, W and H in one unit:\n"
    "                  mm, cm, in or pt (89x60mm), each side 20 to 600 mm; text,\n"
    "                  lines and margins are then sized in points\n"
    "  --font-size PT  with --size: the text's size in points, 5 to 24 (default 7)\n"
    "  --dpi N         with --size, PNG only: N pixels an inch, 72 to 1200\n"
    "                  (default 300), recorded in the PNG\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and the formats this build writes\n"
    "\n"
    "Example: colplot All_peak.txt --band sem --mark peak0003 -o peak.pdf\n"
    "A figure for a journal (one column 85-89 mm wide, two 174-183 mm; text\n"
    "5-8 pt): colplot All_peak.txt --band sem --size 89x60mm -o fig1.pdf\n"
    "\n"
    "Exit status: 0 when the chart is written; 2 for a usage error, an input\n"
    "that cannot be read (the message names the file and the line), or a chart\n"
    "that cannot be written. No chart is left half-written.\n";

// COLPLOT_VERSION must expand to a string literal, because it is joined to its neighbours by
// adjacent-literal concatenation.
constexpr std::string_view kVersionWithPdfAndPng = "colplot " COLPLOT_VERSION "\nCharts: SVG, PDF, PNG\n";
constexpr std::string_view kVersionSvgOnly =
    "colplot " COLPLOT_VERSION "\nCharts: SVG (built without librsvg: no PDF or PNG)\n";

}  // namespace

// The choice calls renders_pdf_and_png during this file's dynamic initialisation, so kProgramInfo
// is set by the time main runs, but not for another file's static initialisers.
const cli::ProgramInfo kProgramInfo{"colplot", renders_pdf_and_png() ? kVersionWithPdfAndPng : kVersionSvgOnly, kUsage};

}  // namespace colplot
