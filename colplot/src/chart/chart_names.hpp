// Names derived from paths: every base name, stem, extension and default
// chart name is worked out here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace colplot {

// The part of a path after its last '/'.
std::string_view base_name(std::string_view path);

// The table's base name without a leading "All_" and a final ".txt" or
// ".csv": "data/All_run.txt" gives "run".
std::string chart_stem(std::string_view table_path);

// The name a table goes by in a title and a legend: its stem, or its base
// name when the stem is empty ("All_.txt").
std::string table_name(std::string_view table_path);

// Each table's name for the legend of a chart of several: its stem, or
// its base name where two tables share a stem.
std::vector<std::string> condition_names(const std::vector<std::string>& table_paths);

// The chart beside the table: its path with a final ".txt" or ".csv" of the
// base name dropped, plus ".svg": "data/All_run.txt" gives "data/All_run.svg".
std::string default_chart_path(std::string_view table_path);

// The final extension of the base name, from its last '.' (not a leading
// one), or "" when it has none: "a/b.c.PDF" gives ".PDF".
std::string_view extension(std::string_view path);

// The base name without its final extension: "wsspickP.OUT" gives
// "wsspickP".
std::string_view without_final_extension(std::string_view name);

// The chart of an excerpt file beside it: its final extension replaced by
// ".svg": "fits/wsspickP.OUT" gives "fits/wsspickP.svg".
std::string default_fits_chart_path(std::string_view excerpt_path);

// The folder part of a path ("." for a bare name), where the chart's
// temporary file goes.
std::string folder_of(std::string_view path);

}  // namespace colplot
