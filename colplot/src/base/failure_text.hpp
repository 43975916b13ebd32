// The texts of colplot's failures to read an input or write a chart, each
// form built in one place (those of the usage errors are in usage_text.hpp),
// and the lines the run prints for a failure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/failure.hpp"

namespace colplot {

// "NAME: cannot VERB: REASON": what could not be done with a file, and why.
Failure cannot(std::string_view name, std::string_view verb, std::string_view reason);

// The text of errno value err, as the C library gives it.
std::string system_reason(int err);

// Any input.

Failure not_regular_file(std::string_view name);
Failure line_unreadable(std::string_view name, long line, int err);
Failure line_too_long(std::string_view name, long line, std::size_t longest);
// Neither of the two inputs colplot charts.
Failure input_unknown(std::string_view name);
Failure excerpts_not_alone(std::string_view excerpts, std::string_view other);

// wsspick's excerpt file: field is what follows a fit header's "WSS =".
Failure wss_field_unreadable(std::string_view name, long line, std::string_view field);

// A table colmerge wrote.

// Cells are numbered from 1, the row's label.
Failure table_cell_unreadable(std::string_view name, long line, int cell, std::string_view text);
Failure table_x_row_missing(std::string_view name, long line);
Failure table_x_row_limits_missing(std::string_view name, long line);
Failure table_series_label_missing(std::string_view name, long line);
Failure table_series_limits_missing(std::string_view name, long line);
Failure table_series_row_missing(std::string_view name, long line);
// row is Average, Std Dev or CV %.
Failure table_summary_row_missing(std::string_view name, long line, std::string_view row);
Failure table_summary_row_cells(std::string_view name, long line, std::string_view row, std::size_t cells,
                                std::size_t x_cells);
Failure table_empty(std::string_view name);
// missing: the rows that do not follow, as in "CV % row".
Failure table_ends_early(std::string_view name, long line, std::string_view missing);
Failure table_unfinished(std::string_view name, long line);
Failure table_text_after_end(std::string_view name, long line);
Failure table_changed(std::string_view name);

// The chart.

Failure chart_replaces_input(std::string_view path);
// "PATH: cannot render the chart: REASON"; a null reason is librsvg giving
// none.
Failure chart_unrendered(std::string_view path, const char* reason);
// PDF or PNG asked of a build without librsvg.
Failure pdf_png_not_built(std::string_view path);

// The line a chart on a log axis prints for the cells of a table it left
// out, a chart being written all the same.
std::string log_axis_cells_left_out(std::string_view name, long cells);

// What the run prints on standard error: "colplot: MESSAGE", and after a
// usage error a pointer to --help. Out of memory, nothing is allocated.
std::string failure_lines(std::string_view message);
std::string usage_error_lines(std::string_view message);
const char* out_of_memory_lines() noexcept;

}  // namespace colplot
