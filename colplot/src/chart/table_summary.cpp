/*
 * Reads a table's rows once and keeps what its chart needs: the X and Average rows, the Std Dev
 * row and the band spread made from it, how many series there are, the ranges the drawn cells need
 * on the axes, and which --mark texts a row's label answers. Rows arrive one at a time through a
 * RowSource. Each series row is measured against the X row as it stands at that moment, so an X
 * row must come before the runs it serves. The band is built only after the last row, once the
 * series count is known.
 */
#include "chart/table_summary.hpp"

#include <algorithm>

#include "base/number_text.hpp"
#include "chart/value_mapping.hpp"

namespace colplot {
namespace {

// Y is taken as double so that Average ± spread is kept without rounding back to float.
void add_point(TableSummary& summary, float x, double y) {
  summary.x_extent.add(x);
  summary.y_extent.add(y);
  if (y > 0) summary.y_positive.add(y);
}

// A drawn cell of a run or the Average, usable in X and Y.
void add_cell(TableSummary& summary, float x, float y) {
  add_point(summary, x, y);
  // Only drawn cells are counted here; band edges at or below 0 widen the ranges without being
  // counted.
  if (y <= 0.0F) ++summary.not_positive;
}

// Which of the marks the row's label answers, by the label alone or after
// the table's name; true for any.
bool match_marks(std::string_view label, std::string_view name, std::span<const std::string> marks,
                 std::vector<MarkMatch>& matches) {
  bool any = false;
  for (std::size_t m = 0; m < marks.size(); ++m) {
    const std::string_view mark = marks[m];
    // For a name "t1" and a label "r2", the named form is "t1:r2": its size is 2 + 1 + 2, it
    // starts with "t1", has ':' at index 2 and ends with "r2".
    const bool bare = mark == label;
    const bool named = mark.size() == name.size() + 1 + label.size() && mark.starts_with(name) &&
                       mark[name.size()] == ':' && mark.ends_with(label);
    // Flags only ever get set, so a mark answered by any row of the table stays answered.
    if (bare) matches[m].bare = true;
    if (named) matches[m].named = true;
    any = any || bare || named;
  }
  return any;
}

void add_run(TableSummary& summary, const Row& row, const TableSummaryRequest& request) {
  ++summary.series;
  // Every series row is counted and matched, even one that is not drawn; it adds to the ranges
  // only when it answers a mark or all runs are drawn.
  if (!match_marks(trim_blanks(row.label), request.name, request.marks, summary.marks) && !request.with_runs) return;
  // Cells beyond the X row, or X values beyond the row's cells, are left out.
  const std::size_t count = std::min(summary.x.size(), row.cells.size());
  for (std::size_t p = 0; p < count; ++p) {
    if (usable(summary.x[p]) && usable(row.cells[p])) add_cell(summary, summary.x[p], row.cells[p]);
  }
}

// The band's spread from the Std Dev row, and the Average with the band
// about it into the ranges.
void add_band(TableSummary& summary, BandKind band) {
  summary.band_factor = band_factor(band, summary.series);
  if (summary.band_factor) {
    for (const float sd : summary.std_dev) {
      summary.spread.push_back(static_cast<float>(static_cast<double>(sd) * *summary.band_factor));
    }
  }
  for (std::size_t p = 0; p < summary.x.size(); ++p) {
    const float x = summary.x[p];
    const float mean = summary.average[p];
    if (!usable(x) || !usable(mean)) continue;
    add_cell(summary, x, mean);
    if (!summary.band_factor) continue;
    const float spread = summary.spread[p];
    if (!usable(spread)) continue;
    add_point(summary, x, static_cast<double>(mean) + static_cast<double>(spread));
    add_point(summary, x, static_cast<double>(mean) - static_cast<double>(spread));
  }
}

void merge(Extent& all, const Extent& part) {
  // An empty part would bring no values, so it leaves the combined range untouched.
  if (part.empty()) return;
  all.add(part.low);
  all.add(part.high);
}

}  // namespace

TableSummary summarise_table(const RowSource& next, const TableSummaryRequest& request) {
  TableSummary summary;
  // One match entry per --mark, ready before any row sets its flags.
  summary.marks.resize(request.marks.size());
  Row row;
  while (next(row)) {
    switch (row.kind) {
      case RowKind::x_values:
        summary.x = row.cells;
        break;
      case RowKind::series:
        add_run(summary, row, request);
        break;
      case RowKind::average:
        summary.average = row.cells;
        break;
      case RowKind::std_dev:
        summary.std_dev = row.cells;
        break;
      case RowKind::cv:
        break;
    }
  }
  // The band comes after every row, since its factor needs the final series count.
  add_band(summary, request.band);
  return summary;
}

TableRanges combined_ranges(std::span<const TableSummary> tables) {
  TableRanges ranges;
  for (const TableSummary& table : tables) {
    merge(ranges.x, table.x_extent);
    merge(ranges.y, table.y_extent);
    merge(ranges.y_positive, table.y_positive);
  }
  return ranges;
}

}  // namespace colplot
