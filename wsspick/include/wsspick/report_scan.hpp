// The scan of a report, line by line: blocks kept in temp.OUT, each fit's
// WSS printed beside the best so far and recorded, the block of a new best
// copied to BEST.OUT, and the excerpt of each fit's parameter section
// written to wsspickP.OUT.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "fitrules/wss_band.hpp"
#include "wsspick/line_history.hpp"

namespace wsspick {

// Where the excerpt of the current fit stands.
enum class ExcerptStep : std::uint8_t {
  idle,          // no excerpt being copied
  header,        // the parameter-section line, with fit number and WSS
  fixed_line_1,  // the four lines after it are copied whatever they hold
  fixed_line_2,
  fixed_line_3,
  fixed_line_4,
  while_bracket,  // each line holding ")" is copied, and the first without it
};

struct ScanState {
  LineHistory history;
  std::vector<float> fit_wss;                   // every fit's WSS in report order
  float best_wss = fitrules::kStartingBestWss;  // the lowest WSS so far
  float last_wss = 0.0F;                        // the WSS of the fit just read
  bool block_holds_new_best = false;            // the block in temp.OUT lowered best_wss
  ExcerptStep excerpt = ExcerptStep::idle;
};

// Reads the report on report_unit to its end. temp.OUT must be open on unit
// 11 and the excerpt file on unit 0. A parameter section without "Final WSS"
// eight lines above stops the run with status 1, naming given_name.
void scan_report(std::int32_t report_unit, ScanState& state, std::string_view given_name);

}  // namespace wsspick
