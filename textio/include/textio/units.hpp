// Units and process services: the run's lifecycle, command arguments, files
// on numbered units, shell commands and the ways a run ends.
//
// Preconnected units: 5 console input (standard input), 6 console output
// (standard output), 0 error output (standard error, until a program opens a
// file on it). Programs open files on other numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "textio/fixed_text.hpp"
#include "textio/site.hpp"

namespace textio {

inline constexpr int kErrorUnit = 0;
inline constexpr int kConsoleIn = 5;
inline constexpr int kConsoleOut = 6;

// Runs a program: starts the run (keeps the arguments, makes sure descriptors
// 0, 1 and 2 are open, installs the fatal-signal report and the exhausted-
// memory handler, connects units 0, 5 and 6), runs body, then ends the run
// as every end does: every unit closed, and the process exits with status 0,
// or 2 when writing out pending output failed.
[[noreturn]] void run_program(int argc, char** argv, void (*body)());

// Number of command arguments after the program name.
std::int32_t argument_count();

// Fills dest with blanks, then copies the first min(len(arg n), len(dest))
// characters of argument n (0 is the program name) when it exists.
void get_argument(std::int32_t n, std::span<char> dest);
template <std::size_t N>
void get_argument(std::int32_t n, FixedText<N>& dest) {
  get_argument(n, dest.span());
}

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

enum class OpenStatus { old_file, unknown };

// Connects a unit to a file: read-write, else read-only, else write-only;
// "unknown" creates an absent file with mode 0666 before the umask. The file
// is never truncated on open; its old content goes at the first write
// statement. Re-opening the file a unit already holds does nothing. Fails the
// run with "Cannot open file '%s': %s".
void open_unit(std::int32_t unit, std::string_view name, OpenStatus status, Site site = Site::here());

// Writes out the unit's pending output and disconnects it. Never fails the
// run on an unconnected number.
void close_unit(std::int32_t unit, Site site = Site::here());

// Hands every unit's pending output to the system, then runs the command
// (trailing blanks dropped, cut at a NUL) through /bin/sh and waits for it.
// Its status is not examined. site names the statement in the report of a
// failure while writing out the pending output.
void run_shell_command(std::string_view command, Site site = Site::here());

// The orderly stop: reports the raised floating-point flags (invalid,
// divide-by-zero, overflow, underflow) on standard error, closes every unit
// and exits with the given status.
[[noreturn]] void stop_run(int status);

}  // namespace textio
