// The chart of wsspick's excerpt file: each fit's WSS against its number,
// drawn in this order: background and grid, the band line of --within,
// the fits on the scale, the values off it on the plot's edges, the best
// fit's mark and label, then the frame, the tick labels, the titles and the
// legend.
#pragma once

#include "colplot/chart_output.hpp"
#include "colplot/command_line.hpp"
#include "colplot/input_file.hpp"

namespace colplot {

// Throws Failure for a file without a fit header, a header whose WSS cannot
// be read, or a chart it cannot write.
void plot_fits(const InputFile& file, const ChartOptions& options, ChartOutput& output);

}  // namespace colplot
