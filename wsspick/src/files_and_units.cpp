/*
 * Tells whether a name is one of the three working files, and copies temp.OUT onto BEST.OUT
 * through a shell command.
 */
#include "files_and_units.hpp"

#include "textio/files.hpp"
#include "textio/fixed_text.hpp"
#include "textio/run.hpp"

namespace wsspick {

bool is_working_file(std::string_view name) {
  for (std::string_view working : {kBlockFile, kBestFile, kExcerptFile}) {
    if (textio::same_file(name, working)) return true;
  }
  return false;
}

void copy_block_to_best() { textio::run_shell_command(shell_command({"cp ", kBlockFile, " ", kBestFile})); }

}  // namespace wsspick
