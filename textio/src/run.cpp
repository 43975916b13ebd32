// The run's lifecycle: start, the normal end, the orderly stop, the fatal
// input/output error and exhausted memory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "base_name.hpp"
#include "call_listing.hpp"
#include "textio/harness.hpp"
#include "textio/units.hpp"
#include "unit.hpp"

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
  std::string note = "Note: The following floating-point exceptions are signalling:";
  for (const auto& r : reported) {
    if ((raised & r.flag) != 0) note += r.name;
  }
  note += '\n';
  write_stderr(note);
}

void out_of_memory() {
  RunState& state = run_state();
  std::string_view text = std::strerror(ENOMEM);
  if (state.harness) throw harness::RunEnded{harness::RunEnded::How::out_of_memory, 1, "Memory allocation failed"};
  write_stderr("Operating system error: ");
  write_stderr(text);
  write_stderr("\nMemory allocation failed\n\nError termination. Backtrace:\n");
  write_call_listing();
  state.failure_reported = true;
  state.ending = true;
  state.ending_status = 1;
  close_all_units();
  std::exit(state.ending_status);
}

// The locus line, the labelled message and the call listing, on descriptor 2.
void report_fatal(std::string_view message, const Unit* unit, const Site& site, const DataPosition& data) {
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
  if (!data.file.empty()) {
    text += ", file '";
    text += data.file;
    text += '\'';
  }
  if (data.line > 0) {
    text += ", line ";
    text += std::to_string(data.line);
  }
  if (data.field != nullptr) {
    text += ", field '";
    text += quoted_field(*data.field);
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
  text += "\n\nError termination. Backtrace:\n";
  write_stderr(text);
  write_call_listing();
  run_state().failure_reported = true;
}

}  // namespace

void fail_run(std::string_view message, const Unit* unit, const Site& site, const DataPosition& data) {
  RunState& state = run_state();
  if (state.harness) throw harness::RunEnded{harness::RunEnded::How::failed, 2, std::string(message)};
  report_fatal(message, unit, site, data);
  state.ending = true;
  state.ending_status = 2;
  close_all_units();
  std::exit(2);
}

void fail_run(std::string_view message, std::int32_t unit_number, const Site& site) {
  const Unit* unit = find_unit(unit_number);
  if (unit == nullptr && unit_number > 0) {
    Unit stand_in;
    stand_in.number = unit_number;
    fail_run(message, &stand_in, site);
  }
  fail_run(message, unit, site);
}

void io_failure(const Unit& unit, int error, const char* verb) {
  RunState& state = run_state();
  std::string message = std::string("Cannot ") + verb + " file '" + unit.name + "': " + std::strerror(error);
  if (state.harness) throw harness::RunEnded{harness::RunEnded::How::failed, 2, message};
  if (state.failure_reported) {
    state.ending_status = 2;  // reported once; the closes go on
    return;
  }
  if (state.ending) {
    // Closing the units at a normal end or an orderly stop: report it, and
    // let the remaining closes finish before the run exits with status 2.
    report_fatal(message, &unit, Site{}, {});
    state.ending_status = 2;
    return;
  }
  fail_run(message, &unit, state.statement);
}

}  // namespace textio::detail

namespace textio {

int run_program(int argc, char** argv, void (*body)()) {
  using namespace detail;
  open_missing_standard_descriptors();
  RunState& state = run_state();
  state.argc = argc;
  state.argv = argv;
  std::set_new_handler(out_of_memory);
  prepare_call_listings();
  install_fatal_signal_report();
  connect_standard_units();
  body();
  state.ending = true;
  close_all_units();
  return state.ending_status;
}

void stop_run(int status) {
  using namespace detail;
  RunState& state = run_state();
  write_floating_point_note();
  if (state.harness) throw harness::RunEnded{harness::RunEnded::How::stopped, status, {}};
  state.ending = true;
  state.ending_status = status;
  close_all_units();
  std::exit(state.ending_status);
}

}  // namespace textio
