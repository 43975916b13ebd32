// Shell commands, run synchronously after all pending output is written.
#include <cstdlib>
#include <string>

#include "textio/units.hpp"
#include "unit.hpp"

namespace textio {
namespace detail {
void record_command(std::string command);
}

void run_shell_command(std::string_view command, Site site) {
  detail::run_state().statement = site;
  const std::string_view text = system_path(command);
  detail::flush_all_units();
  if (detail::run_state().harness) {
    detail::record_command(std::string(text));
    return;
  }
  std::string line(text);
  [[maybe_unused]] int status = std::system(line.c_str());  // not examined, by design
}

}  // namespace textio
