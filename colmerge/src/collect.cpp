// Series collection: each series file read line by line, the X row from the
// first file, one row per file with its Xmax and Ymax, and the running sums
// of every column.
#include <cstddef>
#include <optional>

#include "colmerge/readdata.hpp"
#include "steps.hpp"
#include "textio/run.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace colmerge {
namespace {

using textio::kConsoleOut;

// What one series file gives besides its sums.
struct FileValues {
  std::int32_t count = 0;
  std::array<float, kMaxValues> y{};
  float xmax = 0.0F;  // the X of the first largest Y; 0 while no Y is above 0
  float ymax = 0.0F;
  // The first line whose X differs from the X row at that position (0: none),
  // with the two values.
  std::int32_t x_differs_on = 0;
  float x_differing = 0.0F;
  float x_expected = 0.0F;
};

// X values count as the same when equal, or when both are not numbers; so
// 1, 1.0 and 1.000E+00 agree.
bool same_x(float a, float b) { return a == b || (a != a && b != b); }

// Reads the open series file to its end and adds its Y values to the column
// sums. The first file fills the X row and writes its cells; a later file is
// compared with it where both reach. More than kMaxValues values stop the run.
FileValues read_series_file(ColumnSums& sums, XRow& x_row, bool first) {
  FileValues file;
  while (const std::optional<Point> point = readdata(kSeriesUnit)) {
    if (file.count == kMaxValues) {
      textio::write_layout(kConsoleOut, kTooManyValuesLayout);
      textio::stop_run(1);
    }
    const auto p = static_cast<std::size_t>(file.count);
    ++file.count;
    file.y[p] = point->y;
    sums.sum[p] += point->y;
    sums.squares[p] += point->y * point->y;
    if (first) {
      x_row.x[p] = point->x;
      textio::write_layout(kTableUnit, kCellLayout, point->x, kTab);
    } else if (file.x_differs_on == 0 && file.count <= x_row.count && !same_x(point->x, x_row.x[p])) {
      file.x_differs_on = file.count;
      file.x_differing = point->x;
      file.x_expected = x_row.x[p];
    }
    // The first of equal largest values keeps its X; a NaN never wins.
    if (point->y > file.ymax) {
      file.ymax = point->y;
      file.xmax = point->x;
    }
  }
  if (first) x_row.count = file.count;
  return file;
}

void write_file_row(const SeriesFile& file, const FileValues& values) {
  textio::write_layout(kTableUnit, "(a,a,$)", textio::part(file.label.view(), 1, 10), kTab);
  for (std::size_t p = 0; p < static_cast<std::size_t>(values.count); ++p) {
    textio::write_layout(kTableUnit, kCellLayout, values.y[p], kTab);
  }
  textio::write_layout(kTableUnit, "(g14.4,a,g14.4)", values.xmax, kTab, values.ymax);
}

// A file that does not match the first one is merged all the same: the X row
// is the first file's and the columns are summed by position, so say so.
void warn_of_mismatch(const SeriesFile& file, const FileValues& values, const XRow& x_row) {
  if (values.count != x_row.count) {
    textio::write_layout(kConsoleOut, "('Warning: ',a,' holds',i5,' values; the first file holds',i5)",
                         file.name.trimmed(), values.count, x_row.count);
  }
  if (values.x_differs_on != 0) {
    textio::write_layout(kConsoleOut, "('Warning: ',a,' has X =',g14.4,' on line',i5,'; the first file has',g14.4)",
                         file.name.trimmed(), values.x_differing, values.x_differs_on, values.x_expected);
  }
}

}  // namespace

CollectedSeries collect_series(const Series& series) {
  CollectedSeries collected;
  ColumnSums& sums = collected.sums;
  for (std::int32_t number = 1; number <= series.file_count; ++number) {
    const bool first = number == 1;
    const SeriesFile file = name_series_file(series, number);
    textio::open_unit(kSeriesUnit, file.name, textio::OpenStatus::old_file);
    if (first) textio::write_layout(kTableUnit, "('X Values >',a,$)", kTab);
    const FileValues values = read_series_file(sums, collected.x_row, first);
    if (first) textio::write_layout(kTableUnit, "('      Xmax',a,'      Ymax')", kTab);
    textio::close_unit(kSeriesUnit);
    write_file_row(file, values);
    sums.xmax_sum += values.xmax;
    sums.ymax_sum += values.ymax;
    sums.xmax_squares += values.xmax * values.xmax;
    sums.ymax_squares += values.ymax * values.ymax;
    warn_of_mismatch(file, values, collected.x_row);
  }
  return collected;
}

}  // namespace colmerge
