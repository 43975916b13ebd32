// Summary rows and hand-off: the Average, Std Dev and CV % rows, the close
// of the table, its copy, the listing and the editor.
#include <cstddef>

#include "colmerge/column_stats.hpp"
#include "steps.hpp"
#include "textio/run.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace colmerge {
namespace {

using textio::kConsoleIn;
using textio::kConsoleOut;

// "cp ", two quoted names and the blank between them: the longest command.
constexpr std::size_t kCommandLength = 3 + kShellNameLength + 1 + kShellNameLength;
using Command = textio::FixedText<kCommandLength>;

// The cells of one summary row: the value columns of the X row, then Xmax,
// then Ymax, each showing the statistic `shown` of its column over
// file_count files.
void write_summary_cells(const CollectedSeries& collected, std::int32_t file_count, float ColumnStats::*shown) {
  const ColumnSums& sums = collected.sums;
  auto cell = [&](float sum, float squares) {
    const ColumnStats stats = column_stats(sum, squares, file_count);
    textio::write_layout(kTableUnit, kCellLayout, stats.*shown, kTab);
  };
  const auto columns = static_cast<std::size_t>(collected.x_row.count);
  for (std::size_t p = 0; p < columns; ++p) cell(sums.sum[p], sums.squares[p]);
  cell(sums.xmax_sum, sums.xmax_squares);
  cell(sums.ymax_sum, sums.ymax_squares);
}

void write_summary_rows(const CollectedSeries& collected, std::int32_t file_count) {
  textio::write_layout(kTableUnit, "('Average   ',a,$)", kTab);
  write_summary_cells(collected, file_count, &ColumnStats::mean);
  textio::write_layout(kTableUnit, "(/,'Std Dev   ',a,$)", kTab);
  write_summary_cells(collected, file_count, &ColumnStats::sd);
  textio::write_layout(kTableUnit, "(/,'CV %      ',a,$)", kTab);
  write_summary_cells(collected, file_count, &ColumnStats::cv);
  // Ends the CV row right after its last tab: the blank has nothing after it.
  textio::write_layout(kTableUnit, "(1x)");
}

}  // namespace

void hand_off(const Series& series, const CollectedSeries& collected) {
  textio::write_layout(kConsoleOut, "(/,'Output file is ',a,/)", series.table_name);
  textio::write_layout(kConsoleOut,
                       "('The txt file is for Excel(R) and ',                       "
                       "'the csv file is for Open Office',/)");
  write_summary_rows(collected, series.file_count);
  textio::close_unit(kTableUnit);

  // The names go to the shell quoted and whole, however long.
  const ShellName table = shell_name(series.table_name);
  const ShellName copy = shell_name(series.copy_name);
  Command command;
  command.assign({"cp ", table.trimmed(), " ", copy.trimmed()});
  textio::run_shell_command(command);
  command.assign("ls -l All_*");  // the pattern stays a glob
  textio::run_shell_command(command);

  textio::write_layout(kConsoleOut, "(/,'Enter 1 to open ',a,' in BBEdit ',$)", series.table_name.trimmed());
  std::int32_t reply = 0;
  textio::read_record(kConsoleIn, "(i5)", reply);
  if (reply == 1) {
    command.assign({"bbedit ", table.trimmed()});
    textio::run_shell_command(command);
  }
}

}  // namespace colmerge
