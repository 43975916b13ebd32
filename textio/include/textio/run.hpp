// The run: its start and its ends, the command arguments and shell
// commands.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "textio/fixed_text.hpp"
#include "textio/site.hpp"

namespace textio {

// Runs a program: starts the run (keeps the arguments, makes sure descriptors
// 0, 1 and 2 are open, installs the fatal-signal report and the exhausted-
// memory handler, connects units 0, 5 and 6), runs body, then ends the run
// as every end does: every unit closed, and the process exits with status 0,
// or 2 when writing out pending output failed.
[[noreturn]] void run_program(int argc, char** argv, void (*body)());

// The orderly stop: reports the raised floating-point flags (invalid,
// divide-by-zero, overflow, underflow) on standard error, closes every unit
// and exits with the given status.
[[noreturn]] void stop_run(int status);

// Number of command arguments after the program name.
std::int32_t argument_count();

// Fills dest with blanks, then copies the first min(len(arg n), len(dest))
// characters of argument n (0 is the program name) when it exists.
void get_argument(std::int32_t n, std::span<char> dest);
template <std::size_t N>
void get_argument(std::int32_t n, FixedText<N>& dest) {
  get_argument(n, dest.span());
}

// Hands every unit's pending output to the system, then runs the command
// (trailing blanks dropped, cut at a NUL, as system_path in textio/files.hpp)
// through /bin/sh and waits for it. Its status is not examined. site names
// the statement in the report of a failure while writing out the pending
// output.
void run_shell_command(std::string_view command, Site site = Site::here());

}  // namespace textio
