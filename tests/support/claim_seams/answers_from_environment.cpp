// The claim's answers from the system, given by the environment instead: in
// the test builds of the programs that link this file, its definitions take
// the place of textio's own, which stay out of the link.
//   TEXTIO_TEST_NAMES_IGNORE_CASE=1  every folder's names ignore case
//   TEXTIO_TEST_USER_TEMP_DIR=DIR    DIR is the user's own temporary folder
// Unset, names are case-sensitive and there is no such folder, as on Linux.
#include <cstdlib>
#include <string_view>

#include "claim/names_ignore_case.hpp"
#include "claim/user_temp_folder.hpp"

namespace textio::detail {

bool names_ignore_case(const char*) {
  const char* answer = std::getenv("TEXTIO_TEST_NAMES_IGNORE_CASE");
  return answer != nullptr && std::string_view(answer) == "1";
}

std::string user_temp_folder() {
  const char* folder = std::getenv("TEXTIO_TEST_USER_TEMP_DIR");
  return folder != nullptr ? folder : "";
}

}  // namespace textio::detail
