// The files wsspick writes beside the report, and the units it uses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "textio/fixed_text.hpp"
#include "textio/units.hpp"

namespace wsspick {

using textio::kConsoleIn;
using textio::kConsoleOut;
inline constexpr std::int32_t kReportUnit = 10;
// The excerpt file takes over unit 0 from standard error for the rest of the
// run; fatal errors still reach standard error directly.
inline constexpr std::int32_t kExcerptUnit = 0;
inline constexpr std::int32_t kBlockUnit = 11;

inline constexpr std::string_view kBlockFile = "temp.OUT";  // the block being read
inline constexpr std::string_view kBestFile = "BEST.OUT";   // the block of the lowest WSS
inline constexpr std::string_view kExcerptFile = "wsspickP.OUT";

// True when the named file is one of the three files above as they exist
// now (the same device and inode, so links and other spellings of the name
// count): reading it as the report would cut, overwrite or remove it.
bool is_working_file(std::string_view name);

// A shell command made of the pieces, in the 64 characters a command has.
using ShellCommand = textio::FixedText<64>;
inline ShellCommand shell_command(std::initializer_list<std::string_view> pieces) {
  ShellCommand command;
  command.assign(pieces);
  return command;
}

// Keeps the block in temp.OUT as BEST.OUT (the copy's status is not looked
// at).
void copy_block_to_best();

}  // namespace wsspick
