/*
 * Reads a table as a state machine: expect_ says which row may come next, and next reads one line
 * and passes it to the reader for that row. Each row reader checks its label, parses the cells
 * with read_cells and fills Row. The X row sets x_cells_, which each summary row must match, and
 * series_ counts the series rows so that an Average row cannot come first.
 */
#include "input/table_reader.hpp"

#include <string_view>
#include <utility>

#include "base/failure_text.hpp"
#include "input/cell_value.hpp"

namespace colplot {
namespace {

constexpr std::string_view kXLabel = "X Values >\t";
constexpr std::string_view kXmaxLabel = "      Xmax";
constexpr std::string_view kYmaxLabel = "      Ymax";
constexpr char kAverageLabel[] = "Average   \t";
constexpr char kStdDevLabel[] = "Std Dev   \t";
constexpr char kCvLabel[] = "CV %      \t";
constexpr std::size_t kLabelWidth = 10;

bool ends_with_tab(std::string_view text) { return !text.empty() && text.back() == '\t'; }

}  // namespace

TableReader::TableReader(int fd, std::string name) : lines_(fd, name), name_(std::move(name)) {}

void TableReader::read_cells(std::string_view text, long line, Row& row) const {
  row.cells.clear();
  // Cells are numbered from 1 for messages.
  int number = 2;  // cell 1 is the label
  for (;;) {
    const auto tab = text.find('\t');
    // With no tab left, substr takes the rest, so the last cell needs no tab after it; empty text
    // still gives one empty cell, which parse_cell refuses.
    const std::string_view cell = text.substr(0, tab);
    float value = 0.0F;
    if (!parse_cell(cell, value)) throw table_cell_unreadable(name_, line, number, cell);
    row.cells.push_back(value);
    if (tab == std::string_view::npos) return;
    text.remove_prefix(tab + 1);
    ++number;
  }
}

void TableReader::split_limits(Row& row) {
  // Callers leave at least two cells: series rows are checked for them, and summary rows match
  // x_cells_, which is at least 2.
  row.ymax = row.cells.back();
  row.cells.pop_back();
  row.xmax = row.cells.back();
  row.cells.pop_back();
}

void TableReader::read_x_row(const Line& line, Row& row) {
  std::string_view text = line.text;
  // A trailing tab is refused, since only summary rows end with one.
  if (!text.starts_with(kXLabel) || ends_with_tab(text)) throw table_x_row_missing(name_, line.number);
  text.remove_prefix(kXLabel.size());
  const std::string labels = std::string(kXmaxLabel) + "\t" + std::string(kYmaxLabel);
  // The limit labels must be the whole text or follow a tab: "1\t2\t      Xmax\t      Ymax" keeps
  // "1\t2".
  if (!text.ends_with(labels) || (text.size() > labels.size() && text[text.size() - labels.size() - 1] != '\t')) {
    throw table_x_row_limits_missing(name_, line.number);
  }
  // With no X values the text is the labels alone, with no tab to drop.
  text.remove_suffix(text.size() > labels.size() ? labels.size() + 1 : labels.size());
  row.kind = RowKind::x_values;
  if (text.empty()) {
    row.cells.clear();
  } else {
    read_cells(text, line.number, row);
  }
  // Two X values, for example, give x_cells_ 4.
  x_cells_ = row.cells.size() + 2;
}

void TableReader::read_series_row(const Line& line, Row& row) {
  std::string_view text = line.text;
  // The label is exactly 10 characters followed by a tab.
  if (text.size() <= kLabelWidth || text[kLabelWidth] != '\t') throw table_series_label_missing(name_, line.number);
  row.label.assign(text.substr(0, kLabelWidth));
  text.remove_prefix(kLabelWidth + 1);
  read_cells(text, line.number, row);
  // A row needs its Xmax and Ymax cells; it may have no Y values at all.
  if (row.cells.size() < 2) throw table_series_limits_missing(name_, line.number);
  split_limits(row);
  row.kind = RowKind::series;
  ++series_;
}

void TableReader::read_summary_row(const Line& line, RowKind kind, const char* label, Row& row) {
  const std::string_view head = label;
  // Trailing blanks and the tab are dropped for messages, so "Average   \t" gives "Average".
  const std::string_view name = head.substr(0, head.find_last_not_of(" \t") + 1);
  std::string_view text = line.text;
  if (!text.starts_with(head) || !ends_with_tab(text)) throw table_summary_row_missing(name_, line.number, name);
  text.remove_prefix(head.size());
  // The final tab is dropped so that read_cells does not meet an empty last cell.
  text.remove_suffix(1);
  read_cells(text, line.number, row);
  if (row.cells.size() != x_cells_) {
    throw table_summary_row_cells(name_, line.number, name, row.cells.size(), x_cells_);
  }
  split_limits(row);
  row.kind = kind;
}

bool TableReader::next(Row& row) {
  Line line;
  if (!lines_.next(line)) {
    const long last = lines_.last_number();
    switch (expect_) {
      case Expect::end:
        return false;
      case Expect::x_values:
        throw table_empty(name_);
      case Expect::series_or_average:
        throw table_ends_early(name_, last, "Average, Std Dev and CV % rows");
      case Expect::std_dev:
        throw table_ends_early(name_, last, "Std Dev and CV % rows");
      case Expect::cv:
        throw table_ends_early(name_, last, "CV % row");
    }
  }
  // A last line with no line end is refused, even when its cells are whole.
  if (!line.ended) throw table_unfinished(name_, line.number);
  row.line = line.number;
  switch (expect_) {
    case Expect::x_values:
      read_x_row(line, row);
      expect_ = Expect::series_or_average;
      break;
    case Expect::series_or_average:
      // Only summary rows end with a tab, so one ending in a tab closes the series rows.
      if (ends_with_tab(line.text)) {
        if (series_ == 0) throw table_series_row_missing(name_, line.number);
        read_summary_row(line, RowKind::average, kAverageLabel, row);
        expect_ = Expect::std_dev;
      } else {
        read_series_row(line, row);
      }
      break;
    case Expect::std_dev:
      read_summary_row(line, RowKind::std_dev, kStdDevLabel, row);
      expect_ = Expect::cv;
      break;
    case Expect::cv:
      read_summary_row(line, RowKind::cv, kCvLabel, row);
      expect_ = Expect::end;
      break;
    case Expect::end:
      throw table_text_after_end(name_, line.number);
  }
  return true;
}

}  // namespace colplot
