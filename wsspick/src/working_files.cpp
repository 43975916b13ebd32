#include "wsspick/working_files.hpp"

#include <sys/stat.h>

#include <string>

#include "textio/fixed_text.hpp"
#include "textio/units.hpp"

namespace wsspick {
namespace {

// The path the system is given for a name: trailing blanks dropped and cut
// at a NUL, as every open and existence check takes it.
std::string system_path(std::string_view name) {
  std::string_view path = textio::trimmed(name);
  return std::string(path.substr(0, path.find('\0')));
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool is_working_file(std::string_view name) {
  struct stat report {};
  if (::stat(system_path(name).c_str(), &report) != 0) return false;
  for (std::string_view working : {kBlockFile, kBestFile, kExcerptFile}) {
    struct stat file {};
    if (::stat(std::string(working).c_str(), &file) == 0 && same_file(report, file)) return true;
  }
  return false;
}

void copy_block_to_best() {
  const textio::FixedText<64> command("cp temp.OUT BEST.OUT");
  textio::run_shell_command(command);
}

}  // namespace wsspick
