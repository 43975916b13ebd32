// Numbered units: the preconnected console and error units, and files
// connected to numbers by the program.
//
// Preconnected units: 5 console input (standard input), 6 console output
// (standard output), 0 error output (standard error, until a program opens a
// file on it). Programs open files on other numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "textio/site.hpp"

namespace textio {

inline constexpr int kErrorUnit = 0;
inline constexpr int kConsoleIn = 5;
inline constexpr int kConsoleOut = 6;

enum class OpenStatus { old_file, unknown };

// Connects a unit to a file: read-write, else read-only, else write-only;
// "unknown" creates an absent file with mode 0666 before the umask. The file
// is never truncated on open; its old content goes at the first write
// statement. Re-opening the file a unit already holds does nothing. Fails the
// run with "Cannot open file '%s': %s". The name is taken as system_path
// (textio/files.hpp) gives it.
void open_unit(std::int32_t number, std::string_view name, OpenStatus status, Site site = Site::here());

// Writes out the unit's pending output and disconnects it. Never fails the
// run on an unconnected number.
void close_unit(std::int32_t number, Site site = Site::here());

}  // namespace textio
