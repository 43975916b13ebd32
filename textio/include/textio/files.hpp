// Files by name: the path a name stands for, and checks on files.
#pragma once

#include <string_view>

#include "textio/fixed_text.hpp"

namespace textio {

// The path the system is given for a name: trailing blanks dropped, then cut
// at the first NUL. Opens, existence checks and shell commands all take their
// names this way.
constexpr std::string_view system_path(std::string_view name) {
  const std::string_view text = trimmed(name);
  return text.substr(0, text.find('\0'));
}

// True when the path (see system_path) exists, symbolic links followed; a
// directory exists, a dangling link does not.
bool file_exists(std::string_view name);

// True when both names (see system_path) denote one existing file: the same
// device and inode, so links and other spellings of a name count.
bool same_file(std::string_view a, std::string_view b);

}  // namespace textio
