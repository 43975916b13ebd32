/*
 * Info requests are answered before anything is drawn; each caught failure becomes lines on
 * standard error and exit status 2.
 */
#include "run_program.hpp"

#include <cstdio>
#include <exception>
#include <new>

#include "base/failure.hpp"
#include "base/failure_text.hpp"
#include "cli/info_request.hpp"
#include "command/command_line.hpp"
#include "command/usage.hpp"
#include "program.hpp"

namespace colplot {
namespace {

void say(const char* text) { std::fputs(text, stderr); }

}  // namespace

int run_program(int argc, char** argv) {
  try {
    const CommandLine line = parse_command_line(argc, argv);
    if (line.info) return cli::answer(*line.info, kProgramInfo);
    run(line);
    return 0;
  } catch (const UsageError& error) {
    say(usage_error_lines(error.what()).c_str());
  } catch (const std::bad_alloc&) {
    say(out_of_memory_lines());
  } catch (const std::exception& error) {
    say(failure_lines(error.what()).c_str());
  }
  return 2;
}

}  // namespace colplot
