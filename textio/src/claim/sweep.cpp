#include "claim/sweep.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "claim/file_locks.hpp"
#include "claim/lock_files.hpp"

namespace textio::detail {

void sweep_unheld_lock_files(int folder) {
  if (lock_exclusive(folder, false) != 0) return;
  // A descriptor of its own: the folder's is read through names only.
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
  if (entries == nullptr) {
    if (listed >= 0) close(listed);
    unlock(folder);
    return;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::string name = entry->d_name;
    if (!is_lock_file_name(name)) continue;
    // Not blocking on the open of whatever else might have that name.
    const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    bool same = false;
    if (lock_exclusive(fd, false) == 0 && still_named(folder, name, fd, same) == 0 && same) {
      unlinkat(folder, name.c_str(), 0);
    }
    close(fd);
  }
  closedir(entries);
  unlock(folder);
}

}  // namespace textio::detail
