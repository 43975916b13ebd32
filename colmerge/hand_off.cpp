// Summary rows and hand-off: the Average, Std Dev and CV % rows, the close
// of the table, its copy, the listing and the editor.
#include <cstddef>

#include "colmerge/column_stats.hpp"
#include "fields.hpp"
#include "textio/io.hpp"
#include "textio/units.hpp"

namespace colmerge {
namespace {

using textio::kConsoleIn;
using textio::kConsoleOut;

// The cells of one summary row: the first file's value columns, then Xmax,
// then Ymax, each showing the statistic `shown` of its column.
void write_summary_cells(const Fields& f, float ColumnStats::*shown) {
  auto cell = [&](float sum, float squares) {
    const ColumnStats stats = column_stats(sum, squares, f.k);
    textio::write_layout(f.dat_ou, "(g14.4,a,$)", stats.*shown, f.c_tab);
  };
  for (std::size_t p = 0; p < static_cast<std::size_t>(f.n_first); ++p) cell(f.ysum[p], f.yysum[p]);
  cell(f.xmax_sum, f.xmax_squares);
  cell(f.ymax_sum, f.ymax_squares);
}

void write_summary_rows(const Fields& f) {
  textio::write_layout(f.dat_ou, "('Average   ',a,$)", f.c_tab);
  write_summary_cells(f, &ColumnStats::mean);
  textio::write_layout(f.dat_ou, "(/,'Std Dev   ',a,$)", f.c_tab);
  write_summary_cells(f, &ColumnStats::sd);
  textio::write_layout(f.dat_ou, "(/,'CV %      ',a,$)", f.c_tab);
  write_summary_cells(f, &ColumnStats::cv);
  // Ends the CV row right after its last tab: the blank has nothing after it.
  textio::write_layout(f.dat_ou, "(1x)");
}

}  // namespace

void hand_off(Fields& f) {
  textio::write_layout(kConsoleOut, "(/,'Output file is ',a,/)", f.fname0);
  textio::write_layout(kConsoleOut,
                       "('The txt file is for Excel(R) and ',                       "
                       "'the csv file is for Open Office',/)");
  write_summary_rows(f);
  textio::close_unit(f.dat_ou);

  // The names go to the shell quoted and whole, however long.
  const ShellName table = shell_name(f.fname0);
  const ShellName copy = shell_name(f.fname1);
  assign_parts(f.scall, {"cp ", table.trimmed(), " ", copy.trimmed()});
  textio::run_shell_command(f.scall);
  assign_parts(f.scall, {"ls -l ", f.fname2});  // the pattern stays a glob
  textio::run_shell_command(f.scall);

  textio::write_layout(kConsoleOut, "(/,'Enter 1 to open ',a,' in BBEdit ',$)", f.fname0.trimmed());
  textio::read_record(kConsoleIn, "(i5)", f.i);
  if (f.i == 1) {
    assign_parts(f.scall, {"bbedit ", table.trimmed()});
    textio::run_shell_command(f.scall);
  }
}

}  // namespace colmerge
