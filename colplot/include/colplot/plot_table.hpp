// The chart of one or more tables: each table is read twice, once for the
// ranges of the axes and once to draw, keeping no more than one series row
// (and each table's X, Average and Std Dev rows) at a time.
#pragma once

#include <vector>

#include "colplot/chart_output.hpp"
#include "colplot/command_line.hpp"
#include "colplot/input_file.hpp"

namespace colplot {

// Throws Failure for a table it cannot read or a chart it cannot write.
void plot_tables(const std::vector<const InputFile*>& tables, const ChartOptions& options, ChartOutput& output);

}  // namespace colplot
