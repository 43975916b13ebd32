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

std::string cells(std::size_t n) { return std::to_string(n) + (n == 1 ? " cell" : " cells"); }

// A message quotes at most this many bytes of a cell.
constexpr std::size_t kShownCell = 20;

}  // namespace

TableReader::TableReader(int fd, std::string name) : lines_(fd, name), name_(std::move(name)) {}

void TableReader::fail(long line, const std::string& what) const { throw line_failure(name_, line, what); }

void TableReader::read_cells(std::string_view text, long line, Row& row) const {
  row.cells.clear();
  int number = 2;  // cell 1 is the label
  for (;;) {
    const auto tab = text.find('\t');
    const std::string_view cell = text.substr(0, tab);
    float value = 0.0F;
    if (!parse_cell(cell, value)) {
      fail(line, "cell " + std::to_string(number) + ": " + shown(cell, kShownCell) + " is not a number");
    }
    row.cells.push_back(value);
    if (tab == std::string_view::npos) return;
    text.remove_prefix(tab + 1);
    ++number;
  }
}

void TableReader::split_limits(Row& row) {
  row.ymax = row.cells.back();
  row.cells.pop_back();
  row.xmax = row.cells.back();
  row.cells.pop_back();
}

void TableReader::read_x_row(const Line& line, Row& row) {
  std::string_view text = line.text;
  if (!text.starts_with(kXLabel) || ends_with_tab(text)) {
    fail(line.number, "not a table written by colmerge: it begins with the row 'X Values >', a tab and the X values");
  }
  text.remove_prefix(kXLabel.size());
  const std::string labels = std::string(kXmaxLabel) + "\t" + std::string(kYmaxLabel);
  if (!text.ends_with(labels) || (text.size() > labels.size() && text[text.size() - labels.size() - 1] != '\t')) {
    fail(line.number, "the 'X Values >' row does not end with the Xmax and Ymax labels");
  }
  text.remove_suffix(text.size() > labels.size() ? labels.size() + 1 : labels.size());
  row.kind = RowKind::x_values;
  if (text.empty()) {
    row.cells.clear();
  } else {
    read_cells(text, line.number, row);
  }
  x_cells_ = row.cells.size() + 2;
}

void TableReader::read_series_row(const Line& line, Row& row) {
  std::string_view text = line.text;
  if (text.size() <= kLabelWidth || text[kLabelWidth] != '\t') {
    fail(line.number, "a series row begins with a 10-character label and a tab");
  }
  row.label.assign(text.substr(0, kLabelWidth));
  text.remove_prefix(kLabelWidth + 1);
  read_cells(text, line.number, row);
  if (row.cells.size() < 2) fail(line.number, "a series row ends with its Xmax and Ymax cells; this one has 1 cell");
  split_limits(row);
  row.kind = RowKind::series;
  ++series_;
}

void TableReader::read_summary_row(const Line& line, RowKind kind, const char* label, Row& row) {
  const std::string_view head = label;
  const std::string_view name = head.substr(0, head.find_last_not_of(" \t") + 1);
  std::string_view text = line.text;
  if (!text.starts_with(head) || !ends_with_tab(text)) {
    fail(line.number, "expected the " + std::string(name) + " row: its label, a tab, and a tab after every cell");
  }
  text.remove_prefix(head.size());
  text.remove_suffix(1);
  read_cells(text, line.number, row);
  if (row.cells.size() != x_cells_) {
    fail(line.number, "the " + std::string(name) + " row has " + cells(row.cells.size()) +
                          " after its label; the X row has " + std::to_string(x_cells_));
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
        fail(1, "the file is empty; a table begins with its 'X Values >' row");
      case Expect::series_or_average:
        fail(last,
             "the table ends here, before its Average, Std Dev and CV % rows (the run that wrote it stopped early)");
      case Expect::std_dev:
        fail(last, "the table ends here, before its Std Dev and CV % rows (the run that wrote it stopped early)");
      case Expect::cv:
        fail(last, "the table ends here, before its CV % row (the run that wrote it stopped early)");
    }
  }
  if (!line.ended) {
    fail(line.number, "the last line has no line end: the table is unfinished (the run that wrote it stopped early)");
  }
  row.line = line.number;
  switch (expect_) {
    case Expect::x_values:
      read_x_row(line, row);
      expect_ = Expect::series_or_average;
      break;
    case Expect::series_or_average:
      if (ends_with_tab(line.text)) {
        if (series_ == 0) fail(line.number, "expected a series row after the X row");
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
      fail(line.number, "more text after the CV % row");
  }
  return true;
}

}  // namespace colplot
