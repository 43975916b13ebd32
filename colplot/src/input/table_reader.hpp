// A table as colmerge writes it, row by row, checked as it is read:
//
//   X Values >\t<x 1>\t...\t<x n>\t      Xmax\t      Ymax
//   <label>\t<y 1>\t...\t<y m>\t<Xmax>\t<Ymax>          one row per series file
//   Average   \t<n + 2 cells, each followed by a tab>
//   Std Dev   \t...
//   CV %      \t...
//
// Labels are 10 characters; number cells are general-form fields, NaN,
// Infinity, -Infinity or asterisks. A series row may be shorter or longer
// than the X row; the X row and the three summary rows have the same number
// of cells. Anything else fails the run, naming the file and the line.
#pragma once

#include <string>
#include <vector>

#include "input/line_source.hpp"

namespace colplot {

enum class RowKind { x_values, series, average, std_dev, cv };

struct Row {
  RowKind kind = RowKind::x_values;
  long line = 0;
  // x_values: the X values. series: the Y values. average, std_dev, cv:
  // one cell per X value.
  std::vector<float> cells;
  // The cells of the Xmax and Ymax columns, apart from the values (none in
  // the X row, which holds their labels).
  float xmax = 0.0F;
  float ymax = 0.0F;
  // series: the row's 10-character label, as written.
  std::string label;
};

class TableReader {
 public:
  TableReader(int fd, std::string name);

  // The next row, or false once the CV % row has been read and nothing
  // follows it. Reuses row's storage.
  bool next(Row& row);

 private:
  enum class Expect { x_values, series_or_average, std_dev, cv, end };

  void read_x_row(const Line& line, Row& row);
  void read_series_row(const Line& line, Row& row);
  void read_summary_row(const Line& line, RowKind kind, const char* label, Row& row);
  // Parses the tab-separated cells that follow a row's label into row.cells.
  void read_cells(std::string_view text, long line, Row& row) const;
  // Moves the last two cells into xmax and ymax.
  static void split_limits(Row& row);

  LineSource lines_;
  std::string name_;
  Expect expect_ = Expect::x_values;
  std::size_t x_cells_ = 0;  // X values plus the Xmax and Ymax labels
  long series_ = 0;
};

}  // namespace colplot
