#include "textio/units.hpp"
#include "wsspick/finish_run.hpp"
#include "wsspick/program.hpp"
#include "wsspick/report_scan.hpp"
#include "wsspick/start_up.hpp"
#include "wsspick/working_files.hpp"

namespace wsspick {

void run() {
  ScanState state;
  const StartUp start = start_up();
  textio::open_unit(kReportUnit, start.report_file, textio::OpenStatus::old_file);
  textio::open_unit(kBlockUnit, kBlockFile, textio::OpenStatus::unknown);
  textio::open_unit(kExcerptUnit, kExcerptFile, textio::OpenStatus::unknown);
  scan_report(kReportUnit, state, start.given_name);
  finish_run(kReportUnit, state, start.percent);
}

}  // namespace wsspick
