// A file's identity as the system gives it: its device and inode, the same
// for every name and link of one file.
#pragma once

#include <sys/stat.h>

namespace textio::detail {

inline bool same_identity(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace textio::detail
