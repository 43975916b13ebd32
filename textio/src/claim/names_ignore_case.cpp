#include "claim/names_ignore_case.hpp"

#include <unistd.h>

namespace textio::detail {

bool names_ignore_case([[maybe_unused]] const char* folder) {
#ifdef _PC_CASE_SENSITIVE
  // 0 when names ignore case; 1, or -1 when the file system cannot tell.
  return pathconf(folder, _PC_CASE_SENSITIVE) == 0;
#else
  return false;
#endif
}

}  // namespace textio::detail
