/*
 * Runs the program's steps in order: start-up gets the name and percentage, the working files are
 * claimed, the three units are opened, the report is scanned and the run is finished.
 */
#include "wsspick/program.hpp"

#include "files_and_units.hpp"
#include "finish_run.hpp"
#include "start_up.hpp"
#include "textio/units.hpp"
#include "textio/working_files.hpp"
#include "wsspick/report_scan.hpp"

namespace wsspick {

void run() {
  ScanState state;
  const StartUp start = start_up();
  // Runs in one folder take turns with these files.
  textio::claim_working_files({kBlockFile, kBestFile, kExcerptFile},
                              "('Waiting for another wsspick run in this folder to finish')");
  // The report must already exist (old_file), while temp.OUT and the excerpt file are opened with
  // unknown status.
  textio::open_unit(kReportUnit, start.report_file, textio::OpenStatus::old_file);
  textio::open_unit(kBlockUnit, kBlockFile, textio::OpenStatus::unknown);
  textio::open_unit(kExcerptUnit, kExcerptFile, textio::OpenStatus::unknown);
  scan_report(kReportUnit, state, start.given_name);
  finish_run(kReportUnit, state, start.percent);
}

}  // namespace wsspick
