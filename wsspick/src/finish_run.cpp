/*
 * Closes the three units, keeps the last block as BEST.OUT when it lowered the best, prints the
 * band count, removes temp.OUT, starts the editor on BEST.OUT and waits for one console line.
 */
#include "finish_run.hpp"

#include "files_and_units.hpp"
#include "fitrules/wss_band.hpp"
#include "textio/run.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace wsspick {

void finish_run(std::int32_t report_unit, const ScanState& state, float percent) {
  textio::close_unit(report_unit);
  textio::close_unit(kBlockUnit);
  textio::close_unit(kExcerptUnit);
  // The last block meets no later block key, so start_block never copies it, and a new best in it
  // is copied here instead.
  if (state.block_holds_new_best) copy_block_to_best();

  const std::int32_t within = fitrules::count_within_band(state.fit_wss, state.best_wss, percent);
  textio::write_layout(kConsoleOut, "(/,1x,'WSS within ',g10.3,'% of best ',i5)", percent, within);

  textio::run_shell_command(shell_command({"rm ", kBlockFile}));
  textio::run_shell_command(shell_command({"bbedit ", kBestFile}));

  textio::write_layout(kConsoleOut, "(/,1x,'Press return to finish')");
  ReportLine reply;
  textio::read_record(kConsoleIn, "(a)", reply);
}

}  // namespace wsspick
