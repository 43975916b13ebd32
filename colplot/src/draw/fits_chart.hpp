// The chart of wsspick's excerpt file: each fit's WSS against its number,
// drawn in this order: background and grid, the band line of --within,
// the fits on the scale (cut at the plot area when a range is given), the
// values off it on the plot's edges, the best fits' marks and the label,
// then the frame, the tick labels, the titles and the legend.
#pragma once

#include "draw/chart_options.hpp"
#include "input/input_file.hpp"
#include "output/chart_output.hpp"

namespace colplot {

// Throws Failure for a file without a fit header, a header whose WSS cannot
// be read, or a chart it cannot write, and UsageError for --ylog and no WSS
// above 0.
void draw_fits_chart(const InputFile& file, const ChartOptions& options, ChartOutput& output);

}  // namespace colplot
