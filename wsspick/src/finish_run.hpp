// The end of a run that read the whole report: the files closed, the last
// block kept if it holds the best, the band count, temp.OUT removed, the
// editor started on BEST.OUT and the closing prompt.
#pragma once

#include <cstdint>

#include "wsspick/report_scan.hpp"

namespace wsspick {

void finish_run(std::int32_t report_unit, const ScanState& state, float percent);

}  // namespace wsspick
