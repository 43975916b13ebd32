// Command arguments.
#include <cstring>

#include "failure/run_state.hpp"
#include "textio/run.hpp"

namespace textio {

// The program's own name in argv[0] is not counted, and an argc of 0 gives 0 rather than -1.
std::int32_t argument_count() {
  int argc = detail::run_state().argc;
  return argc > 0 ? argc - 1 : 0;
}

void get_argument(std::int32_t n, std::span<char> dest) {
  const detail::RunState& state = detail::run_state();
  std::string_view arg;
  // Argument 0 is the program name; an n out of range, or a null entry, leaves arg empty.
  if (n >= 0 && n < state.argc && state.argv[n] != nullptr) arg = state.argv[n];
  assign(dest, arg);
}

}  // namespace textio
