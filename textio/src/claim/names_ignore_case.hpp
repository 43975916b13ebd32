// Whether a folder's names ignore case, where the system can say so. The
// answer is this one function, alone in its file, so that a test build can
// link its own answer in its place.
#pragma once

namespace textio::detail {

// True when the system says that names in the folder ignore case, so that
// "A.txt" and "a.txt" name one file; false where it cannot say.
bool names_ignore_case(const char* folder);

}  // namespace textio::detail
