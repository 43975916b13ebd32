// The run's lifecycle: its start, and the one routine through which it ends:
// the normal end, the orderly stop, the fatal input/output error and
// exhausted memory (whose reports run/fail_run.cpp writes).
#include "textio/run.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cstdlib>
#include <new>
#include <string>

#include "diagnostics/fixed_line.hpp"
#include "diagnostics/write_stderr.hpp"
#include "failure/run_state.hpp"
#include "listing/call_listing.hpp"
#include "run/end_run.hpp"
#include "run/fatal_signals.hpp"
#include "textio/harness.hpp"
#include "textio/working_files.hpp"
#include "unit/unit.hpp"

namespace textio::detail {
namespace {

// A descriptor 0, 1 or 2 closed at start is opened on /dev/null, so that no
// file opened later takes its number and receives console text.
void open_missing_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int null_fd = open("/dev/null", O_RDWR);
    if (null_fd >= 0 && null_fd != fd) {
      dup2(null_fd, fd);
      close(null_fd);
    }
  }
}

void write_floating_point_note() {
  static constexpr struct {
    int flag;
    const char* name;
  } kReported[] = {
      {FE_INVALID, " IEEE_INVALID_FLAG"},
      {FE_DIVBYZERO, " IEEE_DIVIDE_BY_ZERO"},
      {FE_OVERFLOW, " IEEE_OVERFLOW_FLAG"},
      {FE_UNDERFLOW, " IEEE_UNDERFLOW_FLAG"},
  };
  int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
  if (raised == 0) return;
  FixedLine note;
  note.add("Note: The following floating-point exceptions are signalling:");
  for (const auto& r : kReported) {
    if ((raised & r.flag) != 0) note.add(r.name);
  }
  write_stderr(note.finished());
}

void out_of_memory() { end_run({EndKind::out_of_memory, 1, "Memory allocation failed"}); }

}  // namespace

void end_run(const RunEnd& end) {
  RunState& state = run_state();
  if (state.harness) throw harness::RunEnded{end.how, end.status, std::string(end.message), end.site};
  if (end.how == EndKind::failed && !state.failure_reported) {
    write_failure_report(end);
    state.failure_reported = true;
  } else if (end.how == EndKind::out_of_memory && !state.failure_reported) {
    write_out_of_memory_report(end.message);
    state.failure_reported = true;
  } else if (end.how == EndKind::stopped) {
    write_floating_point_note();
  }
  state.ending_status = std::max(state.ending_status, end.status);
  state.statement = Site{};  // the closes belong to no statement
  close_all_units();
  // Last, once every file is written: the next run in this folder may start.
  release_working_files();
  std::exit(state.ending_status);
}

}  // namespace textio::detail

namespace textio {

void run_program(int argc, char** argv, void (*body)()) {
  using namespace detail;
  // The order matters:
  // 1. Descriptors 0, 1 and 2 are made open first, before anything can open
  //    a file that would take one of their numbers.
  open_missing_standard_descriptors();
  // 2. The arguments are kept, for get_argument and for the listing's name
  //    of the program.
  RunState& state = run_state();
  state.argc = argc;
  state.argv = argv;
  // 3. From here an allocation that fails ends the run as exhausted memory.
  std::set_new_handler(out_of_memory);
  // 4. The signal listing is prepared before the signal handlers go in,
  //    since a handler may only use what was recorded ahead of it.
  prepare_signal_listing();
  install_fatal_signal_report();
  // 5. The standard units are connected last, once their descriptors are
  //    sure to be open (step 1) and which files they are can be recorded.
  connect_standard_units();
  body();
  end_run({EndKind::normal, 0});
}

void stop_run(int status) { detail::end_run({detail::EndKind::stopped, status}); }

}  // namespace textio
