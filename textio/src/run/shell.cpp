// Shell commands, run synchronously after all pending output is written.
#include <cstdlib>
#include <string>

#include "run/harness.hpp"
#include "textio/files.hpp"
#include "textio/run.hpp"
#include "unit/statement_entry.hpp"

namespace textio {

void run_shell_command(std::string_view command, Site site) {
  const detail::StatementEntry entry(site, detail::Gate::full_flush);
  const std::string_view text = system_path(command);
  if (detail::run_state().harness) {
    detail::record_command(std::string(text));
    return;
  }
  std::string line(text);
  [[maybe_unused]] int status = std::system(line.c_str());  // not examined, by design
}

}  // namespace textio
