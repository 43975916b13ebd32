// The run's lifecycle: its start, and the one routine through which it ends:
// the normal end, the orderly stop, the fatal input/output error and
// exhausted memory.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "diagnostics/base_name.hpp"
#include "diagnostics/fixed_line.hpp"
#include "diagnostics/quoted_field.hpp"
#include "diagnostics/write_stderr.hpp"
#include "failure/failure.hpp"
#include "listing/call_listing.hpp"
#include "run/fatal_signals.hpp"
#include "textio/harness.hpp"
#include "textio/run.hpp"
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
  } reported[] = {
      {FE_INVALID, " IEEE_INVALID_FLAG"},
      {FE_DIVBYZERO, " IEEE_DIVIDE_BY_ZERO"},
      {FE_OVERFLOW, " IEEE_OVERFLOW_FLAG"},
      {FE_UNDERFLOW, " IEEE_UNDERFLOW_FLAG"},
  };
  int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
  if (raised == 0) return;
  FixedLine note;
  note.add("Note: The following floating-point exceptions are signalling:");
  for (const auto& r : reported) {
    if ((raised & r.flag) != 0) note.add(r.name);
  }
  write_stderr(note.finished());
}

// What stands between a fatal message and its call listing.
constexpr std::string_view kListingHeading = "\n\nError termination. Backtrace:\n";

// The locus line and the labelled message of a fatal error.
std::string fatal_text(std::string_view message, const Unit* unit, const Site& site, const DataSource& source,
                       const std::string_view* field) {
  std::string text = "At ";
  if (site.file != nullptr) {
    text += base_name(site.file);
    text += ':';
    text += std::to_string(site.line);
  } else {
    text += "the end of the run";
  }
  // Where in the data: the file an in-memory record came from, the line, and
  // the field that could not be converted.
  if (!source.file.empty()) {
    text += ", file '";
    text += source.file;
    text += '\'';
  }
  if (source.line > 0) {
    text += ", line ";
    text += std::to_string(source.line);
  }
  if (field != nullptr) {
    text += ", field '";
    text += quoted_field(*field);
    text += '\'';
  }
  if (unit != nullptr && unit->number > 0) {
    text += " (unit ";
    text += std::to_string(unit->number);
    if (!unit->name.empty()) {
      text += ", file '";
      text += unit->name;
      text += '\'';
    }
    text += ')';
  }
  text += "\nRuntime error: ";
  text += message;
  text += kListingHeading;
  return text;
}

// How a run ends, and what its end reports.
struct RunEnd {
  EndKind how;
  int status;
  std::string_view message{};  // a failure's message; what could not be allocated
  const Unit* unit = nullptr;  // a failure's: the statement's unit
  Site site{};
  DataSource source{};                    // a failure's: where in the data
  const std::string_view* field = nullptr;  // a conversion failure's field
};

// The one end of a run. Under the test harness it unwinds to the caller.
// Otherwise: the message, if any (a fatal report and its call listing, or
// the orderly stop's floating-point note), then every unit closed with its
// pending output written, then the exit status. A failure met during the
// closes comes back here: it is reported unless one was already, the status
// becomes 2, and the remaining closes go on from here. For exhausted memory
// nothing on the way allocates.
[[noreturn]] void end_run(const RunEnd& end) {
  RunState& state = run_state();
  if (state.harness) throw harness::RunEnded{end.how, end.status, std::string(end.message), end.site};
  if (end.how == EndKind::failed && !state.failure_reported) {
    write_stderr(fatal_text(end.message, end.unit, end.site, end.source, end.field));
    write_call_listing();
    state.failure_reported = true;
  } else if (end.how == EndKind::out_of_memory && !state.failure_reported) {
    FixedLine text;
    text.add("Operating system error: ");
    text.add(std::strerror(ENOMEM));
    text.add("\n");
    text.add(end.message);
    text.add(kListingHeading.substr(0, kListingHeading.size() - 1));
    write_stderr(text.finished());
    write_call_listing();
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

void out_of_memory() { end_run({EndKind::out_of_memory, 1, "Memory allocation failed"}); }

}  // namespace

void fail_run(std::string_view message, const Unit* unit, const Site& site, const DataSource& source,
              const std::string_view* field) {
  end_run({EndKind::failed, 2, message, unit, site, source, field});
}

void fail_run(std::string_view message, std::int32_t unit_number, const Site& site) {
  const Unit* unit = find_unit(unit_number);
  if (unit != nullptr || unit_number <= 0) fail_run(message, unit, site);
  // A number that is not connected: the locus names it alone.
  Unit stand_in;
  stand_in.number = unit_number;
  fail_run(message, &stand_in, site);
}

std::string cannot_message(std::string_view verb, std::string_view name, int error) {
  std::string text = "Cannot ";
  text += verb;
  text += " file '";
  text += name;
  text += "': ";
  text += std::strerror(error);
  return text;
}

void io_failure(const Unit& unit, int error, StatementAccess access, const Site& site) {
  // After a reported failure another one only makes the status 2; no text is
  // made for it, as memory may have run out.
  if (run_state().failure_reported) end_run({EndKind::failed, 2});
  fail_run(cannot_message(access == StatementAccess::read ? "read from" : "write to", unit.name, error), &unit, site);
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
