#include "wsspick/report_scan.hpp"

#include "files_and_units.hpp"
#include "textio/records.hpp"
#include "textio/run.hpp"
#include "textio/units.hpp"
#include "wsspick/line_history.hpp"
#include "wsspick/report_keys.hpp"

namespace wsspick {
namespace {

// The history reaches back to the farthest line a key is looked for in, and
// no farther: the WSS line, eight above the parameter line.
static_assert(LineHistory::kDepth == kWssLineBack + 1, "the history must reach the WSS line and no farther");
static_assert(kCancelKeyBack < LineHistory::kDepth, "the history must reach the cancel key's line");

// Closes the finished block, keeps it as BEST.OUT when it lowered the best,
// and starts temp.OUT again for the block that begins with this line.
void start_block(ScanState& state) {
  textio::close_unit(kBlockUnit);
  if (state.block_holds_new_best) {
    copy_block_to_best();
    state.block_holds_new_best = false;
  }
  textio::open_unit(kBlockUnit, kBlockFile, textio::OpenStatus::unknown);
}

[[noreturn]] void stop_not_normal_fit(std::string_view given_name) {
  textio::write_layout(kConsoleOut, "(1x,'This file, ',a,'.OUT, does not appear to have resulted from a normal fit',/)",
                       textio::trimmed(given_name));
  textio::stop_run(1);
}

// The fit is numbered by its place in the report; past 999 the fields of
// its number show asterisks.
std::int32_t fit_number(const ScanState& state) { return static_cast<std::int32_t>(state.fit_wss.size()); }

void record_fit(ScanState& state, std::int32_t report_unit, std::string_view given_name) {
  const ReportLine& wss_line = state.history.before(kWssLineBack);
  if (!contains(wss_line, kWssLineText)) stop_not_normal_fit(given_name);
  state.excerpt = ExcerptStep::header;
  // A WSS that is not a number is reported with the report's line it stands on.
  textio::DataSource source = textio::last_record_source(report_unit);
  source.line -= static_cast<std::int64_t>(kWssLineBack);
  float wss = 0.0F;  // columns 14 to 27
  textio::read_record(wss_line, source, "(13x,g14.0)", wss);
  if (fitrules::is_new_best(wss, state.best_wss)) {
    state.best_wss = wss;
    state.block_holds_new_best = true;
  }
  state.fit_wss.push_back(wss);
  state.last_wss = wss;
  // "*" on every fit from the one that lowered the best to the end of its block.
  if (state.block_holds_new_best) {
    textio::write_layout(kConsoleOut, "(1x,'The WSS(',i3,'*) is ',g14.6,',',g14.6)", fit_number(state), wss,
                         state.best_wss);
  } else {
    textio::write_layout(kConsoleOut, "(1x,'The WSS(',i3,' ) is ',g14.6,',',g14.6)", fit_number(state), wss,
                         state.best_wss);
  }
}

// One step of the excerpt per line; a step that moves on does not also run
// the next one.
void copy_excerpt_line(ScanState& state, const ReportLine& line) {
  switch (state.excerpt) {
    case ExcerptStep::idle:
      return;
    case ExcerptStep::header:
      textio::write_layout(kExcerptUnit, "(a,' (',i3.3,') WSS =',g14.6)", line.trimmed(), fit_number(state),
                           state.last_wss);
      state.excerpt = ExcerptStep::fixed_line_1;
      return;
    case ExcerptStep::fixed_line_1:
    case ExcerptStep::fixed_line_2:
    case ExcerptStep::fixed_line_3:
    case ExcerptStep::fixed_line_4:
      textio::write_layout(kExcerptUnit, "(a38)", line);
      state.excerpt = static_cast<ExcerptStep>(static_cast<int>(state.excerpt) + 1);
      return;
    case ExcerptStep::while_bracket:
      textio::write_layout(kExcerptUnit, "(a38)", line);
      if (!contains(line, ")")) state.excerpt = ExcerptStep::idle;
      return;
  }
}

}  // namespace

void scan_report(std::int32_t report_unit, ScanState& state, std::string_view given_name) {
  for (;;) {
    if (textio::read_record_or_end(report_unit, "(a)", state.history.incoming()) == textio::ReadStatus::end_of_file) {
      return;
    }
    state.history.advance();
    const ReportLine& line = state.history.before(0);
    const LineKeys keys = find_line_keys(line);
    if (keys.block_key && !contains(state.history.before(kCancelKeyBack), kCancelKey)) start_block(state);
    textio::write_layout(kBlockUnit, "(a)", line);
    if (keys.parameter_key) record_fit(state, report_unit, given_name);
    copy_excerpt_line(state, line);
  }
}

}  // namespace wsspick
