// The user's lock folder, textio-claims-<uid>, where the lock files of every
// claim of the user's runs are.
#pragma once

#include <string>

namespace textio::detail {

// The folder the lock folder is made in: the user's own folder for temporary
// files where the system keeps one (user_temp), whatever $TMPDIR says, so
// that runs started from anywhere meet; else $TMPDIR (temp_dir_variable,
// null when unset) when it is an absolute path; else /tmp. A relative
// $TMPDIR would put the lock folder among the data of the folder a run
// starts in.
std::string lock_folder_parent(const char* temp_dir_variable, const std::string& user_temp);

// The user's lock folder, made when missing and opened; -1 when it cannot be
// made, or is not a folder that the user owns and no one else may use.
int open_lock_folder();

}  // namespace textio::detail
