// A file name as one word of a shell command.
#pragma once

#include <cstddef>

#include "textio/fixed_text.hpp"

namespace colmerge {

inline constexpr std::size_t kNameLength = 32;
// The longest word a name can become: every character a single quote, each
// written '\'' inside the enclosing pair.
inline constexpr std::size_t kShellNameLength = 2 + 4 * kNameLength;

using Name = textio::FixedText<kNameLength>;
using ShellName = textio::FixedText<kShellNameLength>;

// The name the file was opened under (trailing blanks dropped, then cut at
// its first NUL), written as it stands when every character is one of
// A-Z a-z 0-9 . _ / + -, and otherwise wrapped in single quotes, a single
// quote inside becoming '\''. An empty name becomes ''. The word never ends
// in a blank, so the ShellName's trimmed text is the whole word.
ShellName shell_name(const Name& name);

}  // namespace colmerge
