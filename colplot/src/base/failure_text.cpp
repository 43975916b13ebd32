/*
 * Builds every failure as a Failure whose text begins with the file's name: file_failure makes
 * "NAME: WHAT" and line_failure makes "NAME: line N: WHAT", so each message has one of these two
 * shapes. Text taken from a file goes through shown, which quotes it, masks control bytes and can
 * cut it short. failure_lines and usage_error_lines add the "colplot: " prefix and the pointer to
 * --help that the run prints. The out-of-memory lines are built during static initialization, so
 * printing them later needs no allocation.
 */
#include "base/failure_text.hpp"

#include <cstring>

#include "fitrules/section_key.hpp"

// COLPLOT_RSVG_PACKAGES, set by the build: the packages that bring librsvg
// and cairo, as the build names them when it cannot find them.
#ifndef COLPLOT_RSVG_PACKAGES
#error "COLPLOT_RSVG_PACKAGES names the packages of librsvg and cairo"
#endif

namespace colplot {
namespace {

// Shared by several messages so that they all name the expected input in the same words.
constexpr std::string_view kColmergeTable = "a table written by colmerge";
// Appended to the messages for a table cut short, as the likely cause.
constexpr std::string_view kStoppedEarly = "(the run that wrote it stopped early)";
// A message quotes at most this many bytes of a cell.
constexpr std::size_t kShownCell = 20;

// "NAME: WHAT".
Failure file_failure(std::string_view name, std::string_view what) {
  // Example: file_failure("All_run.txt", "not a regular file") gives "All_run.txt: not a regular
  // file".
  return Failure(std::string(name) + ": " + std::string(what));
}

// "NAME: line N: WHAT": what is wrong at a line of a file.
Failure line_failure(std::string_view name, long line, std::string_view what) {
  return file_failure(name, "line " + std::to_string(line) + ": " + std::string(what));
}

// A piece of a file as a message quotes it: in single quotes, control
// bytes as "?", and cut after its first longest bytes, with "..." after
// them, when it is longer.
std::string shown(std::string_view text, std::size_t longest = std::string_view::npos) {
  // substr takes the whole text when longest is npos, so the default never cuts.
  std::string quoted(text.substr(0, longest));
  for (char& c : quoted) {
    // The cast makes bytes of 0x80 and above unsigned, so they are kept as they are; only bytes
    // below 0x20 and 0x7f become '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  // Example: shown("ab\tc", 2) keeps "ab", and since 4 > 2 it gives "'ab...'"; shown("a\tb") gives
  // "'a?b'".
  return "'" + quoted + (text.size() > longest ? "...'" : "'");
}

// Made before it is needed, so that printing it allocates nothing.
const std::string kOutOfMemoryLines = failure_lines("out of memory");

// Example: 1 gives "1 cell"; 0 and 2 give "0 cells" and "2 cells".
std::string cell_count(std::size_t n) { return std::to_string(n) + (n == 1 ? " cell" : " cells"); }

}  // namespace

Failure cannot(std::string_view name, std::string_view verb, std::string_view reason) {
  return file_failure(name, "cannot " + std::string(verb) + ": " + std::string(reason));
}

// The text std::strerror gives for err, copied into a std::string.
std::string system_reason(int err) { return std::strerror(err); }

Failure not_regular_file(std::string_view name) { return file_failure(name, "not a regular file"); }

Failure line_unreadable(std::string_view name, long line, int err) {
  return line_failure(name, line, "cannot read: " + system_reason(err));
}

Failure line_too_long(std::string_view name, long line, std::size_t longest) {
  return line_failure(name, line,
                      "longer than " + std::to_string(longest) + " bytes; not " + std::string(kColmergeTable));
}

Failure input_unknown(std::string_view name) {
  return file_failure(name, "neither " + std::string(kColmergeTable) +
                                " (its first line begins with 'X Values >') nor wsspick's excerpt file (no line holds "
                                "a fit's header, '" +
                                std::string(fitrules::kParameterSectionKey) + " (NNN) WSS = <value>')");
}

Failure excerpts_not_alone(std::string_view excerpts, std::string_view other) {
  return file_failure(excerpts, "wsspick's excerpt file is charted alone, not with '" + std::string(other) + "'");
}

// The WSS field is quoted in full, with no length limit, unlike a table cell.
Failure wss_field_unreadable(std::string_view name, long line, std::string_view field) {
  return line_failure(name, line, "the WSS field " + shown(field) + " is not a number");
}

Failure table_cell_unreadable(std::string_view name, long line, int cell, std::string_view text) {
  return line_failure(name, line, "cell " + std::to_string(cell) + ": " + shown(text, kShownCell) + " is not a number");
}

Failure table_x_row_missing(std::string_view name, long line) {
  return line_failure(
      name, line,
      "not " + std::string(kColmergeTable) + ": it begins with the row 'X Values >', a tab and the X values");
}

Failure table_x_row_limits_missing(std::string_view name, long line) {
  return line_failure(name, line, "the 'X Values >' row does not end with the Xmax and Ymax labels");
}

Failure table_series_label_missing(std::string_view name, long line) {
  return line_failure(name, line, "a series row begins with a 10-character label and a tab");
}

Failure table_series_limits_missing(std::string_view name, long line) {
  // The count in this message is always "1 cell", whatever the caller saw.
  return line_failure(name, line, "a series row ends with its Xmax and Ymax cells; this one has 1 cell");
}

Failure table_series_row_missing(std::string_view name, long line) {
  return line_failure(name, line, "expected a series row after the X row");
}

Failure table_summary_row_missing(std::string_view name, long line, std::string_view row) {
  return line_failure(name, line,
                      "expected the " + std::string(row) + " row: its label, a tab, and a tab after every cell");
}

Failure table_summary_row_cells(std::string_view name, long line, std::string_view row, std::size_t cells,
                                std::size_t x_cells) {
  // Example: row "Average", cells 1, x_cells 5 gives "the Average row has 1 cell after its label;
  // the X row has 5".
  return line_failure(name, line,
                      "the " + std::string(row) + " row has " + cell_count(cells) + " after its label; the X row has " +
                          std::to_string(x_cells));
}

Failure table_empty(std::string_view name) {
  return line_failure(name, 1, "the file is empty; a table begins with its 'X Values >' row");
}

Failure table_ends_early(std::string_view name, long line, std::string_view missing) {
  // Example: missing "CV % row" gives "the table ends here, before its CV % row (the run that
  // wrote it stopped early)".
  return line_failure(name, line,
                      "the table ends here, before its " + std::string(missing) + " " + std::string(kStoppedEarly));
}

Failure table_unfinished(std::string_view name, long line) {
  return line_failure(name, line,
                      "the last line has no line end: the table is unfinished " + std::string(kStoppedEarly));
}

Failure table_text_after_end(std::string_view name, long line) {
  return line_failure(name, line, "more text after the CV % row");
}

Failure table_changed(std::string_view name) {
  return file_failure(name, "the table changed while it was read; try again");
}

Failure chart_replaces_input(std::string_view path) {
  return file_failure(path, "is the table itself; the chart would replace it");
}

Failure chart_unrendered(std::string_view path, const char* reason) {
  // A null reason is replaced by a fixed text, so the message is never built from a null pointer.
  return cannot(path, "render the chart", reason != nullptr ? reason : "librsvg gave no reason");
}

Failure pdf_png_not_built(std::string_view path) {
  // The package names are joined as a literal at compile time; the #error above stops a build that
  // does not define them.
  return file_failure(path,
                      "this colplot was built without librsvg, so it writes SVG only; for PDF and PNG install librsvg "
                      "and cairo (" COLPLOT_RSVG_PACKAGES ") and build it again");
}

std::string log_axis_cells_left_out(std::string_view name, long cells) {
  // Returns the printed lines themselves rather than a Failure, because the chart is still
  // written; a count of 1 reads "1 cell".
  return failure_lines(std::string(name) + ": " + cell_count(static_cast<std::size_t>(cells)) +
                       " at or below 0 left out of the log axis");
}

std::string failure_lines(std::string_view message) { return "colplot: " + std::string(message) + "\n"; }

std::string usage_error_lines(std::string_view message) {
  // The same lines as failure_lines, followed by a second line that points to --help.
  return failure_lines(message) + "Try 'colplot --help' for more information.\n";
}

// Points into a string built at startup that lasts until the program ends, so it neither allocates
// nor throws.
const char* out_of_memory_lines() noexcept { return kOutOfMemoryLines.c_str(); }

}  // namespace colplot
