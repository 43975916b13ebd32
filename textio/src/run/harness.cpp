// Test-harness hooks: ending the run unwinds, shell commands are recorded.
#include "textio/harness.hpp"

#include "failure/run_state.hpp"
#include "run/harness.hpp"
#include "textio/working_files.hpp"
#include "unit/unit.hpp"

namespace textio::detail {
namespace {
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

void reset() {
  detail::release_working_files();
  detail::recorded().clear();
  detail::drop_all_units();
  // A fresh state, so that nothing of one run leaks into the next; the hooks
  // stay on, as they are turned on once for the whole process.
  detail::run_state() = detail::RunState{};
  detail::run_state().harness = true;
  detail::connect_standard_units();
}

}  // namespace textio::harness
