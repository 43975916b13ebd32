#include "run_program.hpp"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "base/failure.hpp"
#include "cli/info_request.hpp"
#include "command/command_line.hpp"
#include "command/usage.hpp"
#include "program.hpp"

namespace colplot {
namespace {

void say(const std::string& text) { std::fputs(text.c_str(), stderr); }

}  // namespace

int run_program(int argc, char** argv) {
  try {
    const CommandLine line = parse_command_line(argc, argv);
    if (line.info) return cli::answer(*line.info, kProgramInfo);
    run(line);
    return 0;
  } catch (const UsageError& error) {
    say(std::string("colplot: ") + error.what() + "\nTry 'colplot --help' for more information.\n");
  } catch (const Failure& error) {
    say(std::string("colplot: ") + error.what() + "\n");
  } catch (const std::bad_alloc&) {
    say("colplot: out of memory\n");
  } catch (const std::exception& error) {
    say(std::string("colplot: ") + error.what() + "\n");
  }
  return 2;
}

}  // namespace colplot
