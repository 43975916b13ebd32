// The lock files in the user's lock folder: one for each name claimed in a
// folder, named in hex by that folder's device and inode and the name, so
// that a folder is one folder however it was reached.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace textio::detail {

// The lock file's name for a name claimed in the folder. In a folder whose
// names ignore case, ASCII letters count as lower case; every other byte
// counts as itself.
std::string lock_file_name(const struct stat& folder, std::string_view name, bool names_ignore_case);

// Whether the entry is named as lock files are: sweeps touch nothing else.
bool is_lock_file_name(std::string_view entry);

// Whether the lock folder's entry of that name is still the file open on fd:
// 0 with `same` set (false when the entry is gone), or the errno of the
// failure to tell.
int still_named(int folder, const std::string& name, int fd, bool& same);

}  // namespace textio::detail
