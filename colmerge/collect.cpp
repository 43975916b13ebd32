// Series collection: each series file read line by line, the X row from the
// first file, one row per file with its Xmax and Ymax, and the running sums
// of every column.
#include <cstddef>

#include "colmerge/readdata.hpp"
#include "fields.hpp"
#include "textio/io.hpp"
#include "textio/units.hpp"

namespace colmerge {
namespace {

using textio::kConsoleOut;

// X values count as the same when equal, or when both are not numbers; so
// 1, 1.0 and 1.000E+00 agree.
bool same_x(float a, float b) { return a == b || (a != a && b != b); }

// Keeps the first file's X values, and for a later file the first line where
// its X differs from the first file's at the same position.
void compare_x(Fields& f, bool first, std::int32_t line) {
  const auto p = static_cast<std::size_t>(line - 1);
  if (first) {
    f.x_first[p] = f.xx;
  } else if (f.x_differs_on == 0 && line <= f.n_first && !same_x(f.xx, f.x_first[p])) {
    f.x_differs_on = line;
    f.x_differing = f.xx;
    f.x_expected = f.x_first[p];
  }
}

// Reads the open series file to its end; the first file also writes the X
// row's cells. More than kMaxValues values stop the run.
void read_series_file(Fields& f, bool first) {
  std::int32_t j = 1;
  for (;;) {
    readdata(f.xx, f.yy, f.zz, f.dat_in, f.endflag);
    if (f.endflag == 1) break;
    if (j == kMaxValues + 1) {
      textio::write_layout(kConsoleOut, "('TOO Many data per file (Max = 250)')");
      textio::stop_run(1);
    }
    const auto p = static_cast<std::size_t>(j - 1);
    f.y[p] = f.yy;
    f.ysum[p] += f.yy;
    f.yysum[p] += f.yy * f.yy;
    if (first) textio::write_layout(f.dat_ou, "(g14.4,a,$)", f.xx, f.c_tab);
    compare_x(f, first, j);
    // The first of equal largest values keeps its X; a NaN never wins.
    if (f.yy > f.ymax) {
      f.ymax = f.yy;
      f.xmax = f.xx;
    }
    ++j;
  }
  f.n = j - 1;
}

void write_file_row(const Fields& f) {
  textio::write_layout(f.dat_ou, "(a,a,$)", textio::part(f.oname.view(), 1, 10), f.c_tab);
  // Made once: building the layout object afresh for each of a series' many
  // cells took about 6 % of a large run.
  static constexpr textio::LayoutFor<float, textio::FixedText<1>> cell("(g14.4,a,$)");
  for (std::size_t p = 0; p < static_cast<std::size_t>(f.n); ++p) {
    textio::write_layout(f.dat_ou, cell, f.y[p], f.c_tab);
  }
  textio::write_layout(f.dat_ou, "(g14.4,a,g14.4)", f.xmax, f.c_tab, f.ymax);
}

}  // namespace

void collect_series(Fields& f) {
  for (std::int32_t i = 1; i <= f.k; ++i) {
    const bool first = i == 1;
    name_series_file(f, i);
    textio::open_unit(f.dat_in, f.fname, textio::OpenStatus::old_file);
    f.xmax = 0.0F;
    f.ymax = 0.0F;
    f.x_differs_on = 0;
    if (first) textio::write_layout(f.dat_ou, "('X Values >',a,$)", f.c_tab);
    read_series_file(f, first);
    if (first) {
      f.n_first = f.n;
      textio::write_layout(f.dat_ou, "('      Xmax',a,'      Ymax')", f.c_tab);
    }
    textio::close_unit(f.dat_in);
    write_file_row(f);
    f.xmax_sum += f.xmax;
    f.ymax_sum += f.ymax;
    f.xmax_squares += f.xmax * f.xmax;
    f.ymax_squares += f.ymax * f.ymax;
    if (f.n != f.n_first) {
      textio::write_layout(kConsoleOut, "('Warning: ',a,' holds',i5,' values; the first file holds',i5)",
                           f.fname.trimmed(), f.n, f.n_first);
    }
    // The table's X row is the first file's: a file measured on another grid
    // is averaged position by position, so say so.
    if (f.x_differs_on != 0) {
      textio::write_layout(kConsoleOut, "('Warning: ',a,' has X =',g14.4,' on line',i5,'; the first file has',g14.4)",
                           f.fname.trimmed(), f.x_differing, f.x_differs_on, f.x_expected);
    }
  }
}

}  // namespace colmerge
