#include "claim/user_temp_folder.hpp"

#include <unistd.h>

#include <vector>

namespace textio::detail {

std::string user_temp_folder() {
#ifdef _CS_DARWIN_USER_TEMP_DIR
  // The size confstr() gives counts the terminating NUL; 0 means there is none.
  const std::size_t size = confstr(_CS_DARWIN_USER_TEMP_DIR, nullptr, 0);
  if (size == 0) return {};
  std::vector<char> text(size);
  if (confstr(_CS_DARWIN_USER_TEMP_DIR, text.data(), text.size()) != size || text[0] != '/') return {};
  return std::string(text.data());
#else
  return {};
#endif
}

}  // namespace textio::detail
