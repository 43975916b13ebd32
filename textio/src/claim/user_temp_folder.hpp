// The folder for temporary files that the system itself gives the user,
// whatever $TMPDIR says. The answer is this one function, alone in its file,
// so that a test build can link its own answer in its place.
#pragma once

#include <string>

namespace textio::detail {

// The user's own folder for temporary files where the system keeps one for
// each user, else "".
std::string user_temp_folder();

}  // namespace textio::detail
