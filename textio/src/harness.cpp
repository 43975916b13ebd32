// Test-harness hooks: ending the run unwinds, shell commands are recorded.
#include "textio/harness.hpp"

#include "textio/working_files.hpp"
#include "unit.hpp"

namespace textio::detail {
namespace {
// A function-local static, so the list is made on first use and the same one serves
// record_command, commands and reset.
std::vector<std::string>& recorded() {
  static std::vector<std::string> commands;
  return commands;
}
}  // namespace

void record_command(std::string command) { recorded().push_back(std::move(command)); }

}  // namespace textio::detail

namespace textio::harness {

void enable() {
  detail::run_state().harness = true;
  detail::connect_standard_units();
}

const std::vector<std::string>& commands() { return detail::recorded(); }

// Drops the working files, recorded commands and units and clears the run's ending and failure
// state, then connects the standard units again, as enable does.
void reset() {
  detail::release_working_files();
  detail::recorded().clear();
  detail::drop_all_units();
  detail::RunState& state = detail::run_state();
  state.ending = false;
  state.ending_status = 0;
  state.failure_reported = false;
  detail::connect_standard_units();
}

}  // namespace textio::harness
