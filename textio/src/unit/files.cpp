// The file services: whether a name's file exists, and whether two names
// denote one file.
#include "textio/files.hpp"

#include <sys/stat.h>

#include <string>

#include "unit/file_identity.hpp"

namespace textio {
namespace {

std::string path_of(std::string_view name) { return std::string(system_path(name)); }

}  // namespace

bool file_exists(std::string_view name) {
  std::string path = path_of(name);
  if (path.empty()) return false;
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool same_file(std::string_view a, std::string_view b) {
  struct stat first {};
  struct stat second {};
  return stat(path_of(a).c_str(), &first) == 0 && stat(path_of(b).c_str(), &second) == 0 &&
         detail::same_identity(first, second);
}

}  // namespace textio
