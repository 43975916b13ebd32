// What the table chart keeps of a table from its first reading: the rows
// every series is drawn against, the band about its Average, the ranges the
// table needs on the axes, and which --mark it holds. The rows come one at a
// time, so no more than one series row is kept.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/axis_ticks.hpp"
#include "chart/band_statistic.hpp"
#include "input/table_reader.hpp"

namespace colplot {

// Whether a table holds a --mark's run: by the label alone, or by the
// table's name, ':' and the label.
struct MarkMatch {
  bool bare = false;
  bool named = false;
};

struct TableSummary {
  std::vector<float> x;
  std::vector<float> average;
  std::vector<float> std_dev;
  std::vector<float> spread;          // the band's half-height: Std Dev times the factor
  std::optional<double> band_factor;  // none: no band
  std::vector<MarkMatch> marks;       // one a --mark
  long series = 0;
  Extent x_extent;
  Extent y_extent;
  Extent y_positive;      // the values above 0 of y_extent, for a log axis
  long not_positive = 0;  // the drawn run and Average cells at or below 0
};

struct TableSummaryRequest {
  std::string_view name;               // the table's name, as a --mark may give it before ':'
  std::span<const std::string> marks;  // the --mark texts
  bool with_runs = true;               // false: only the marked runs are drawn
  BandKind band = BandKind::std_dev;
};

// The next row of a table in file order into row; false at the table's end.
using RowSource = std::function<bool(Row&)>;

// Only the runs that are drawn count towards the ranges: all of them, or
// without runs the marked ones. Each usable Average counts too, and with a
// band Average ± the spread where the spread is usable. A run answers a
// --mark by its label without the blanks that pad it.
TableSummary summarise_table(const RowSource& next, const TableSummaryRequest& request);

// What the axes must show of the tables together: the ranges of each.
struct TableRanges {
  Extent x;
  Extent y;
  Extent y_positive;
};
TableRanges combined_ranges(std::span<const TableSummary> tables);

}  // namespace colplot
