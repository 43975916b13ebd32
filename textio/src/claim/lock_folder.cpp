/*
 * Picks the parent folder and opens textio-claims-<euid> in it. Any result that is not a folder
 * owned by the user with no group or other permissions is refused with -1.
 */
#include "claim/lock_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "claim/user_temp_folder.hpp"

namespace textio::detail {

std::string lock_folder_parent(const char* temp_dir_variable, const std::string& user_temp) {
  if (!user_temp.empty()) return user_temp;
  if (temp_dir_variable != nullptr && temp_dir_variable[0] == '/') return temp_dir_variable;
  return "/tmp";
}

int open_lock_folder() {
  std::string path = lock_folder_parent(std::getenv("TMPDIR"), user_temp_folder());
  path += "/textio-claims-";
  path += std::to_string(geteuid());
  // An existing entry is accepted here and checked after the open. O_NOFOLLOW refuses a symlink,
  // and fstat checks the opened descriptor, so the folder checked is the one kept.
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat folder {};
  if (fstat(fd, &folder) != 0 || !S_ISDIR(folder.st_mode) || folder.st_uid != geteuid() ||
      (folder.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace textio::detail
