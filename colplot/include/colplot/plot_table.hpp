// The whole run: reads the table twice, once for the ranges of the axes and
// once to draw, keeping no more than one series row (and the X, Average and
// Std Dev rows) at a time, and writes the chart.
#pragma once

#include <optional>
#include <string>

namespace colplot {

// Throws Failure for a table it cannot read or a chart it cannot write.
void plot_table(const std::string& table, const std::optional<std::string>& output);

}  // namespace colplot
