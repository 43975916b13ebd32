// The chart of one or more tables: each table is read twice, once for the
// ranges of the axes and once to draw, keeping no more than one series row
// (and each table's X, Average and Std Dev rows) at a time.
#pragma once

#include <string>
#include <vector>

#include "base/failure.hpp"
#include "draw/chart_options.hpp"
#include "input/input_file.hpp"
#include "output/chart_output.hpp"

namespace colplot {

// Throws UsageError for a --mark that names no run of the tables, a
// label several tables hold, or --ylog and a table with no value above 0
// (known only once the tables are read), and Failure for a table it cannot
// read or a chart it cannot write. Gives the lines to print once the
// chart is written: with --ylog, the cells each table left out.
std::vector<std::string> draw_table_chart(const std::vector<const InputFile*>& tables, const ChartOptions& options,
                                          ChartOutput& output);

}  // namespace colplot
