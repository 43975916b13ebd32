// Names derived from the table's path.
#pragma once

#include <string>
#include <string_view>

namespace colplot {

// The table's base name without a leading "All_" and a final ".txt" or
// ".csv": "data/All_run.txt" gives "run".
std::string chart_stem(std::string_view table_path);

// The chart beside the table: its path with a final ".txt" or ".csv" of the
// base name dropped, plus ".svg": "data/All_run.txt" gives "data/All_run.svg".
std::string default_chart_path(std::string_view table_path);

// The folder part of a path ("." for a bare name), where the chart's
// temporary file goes.
std::string folder_of(std::string_view path);

}  // namespace colplot
