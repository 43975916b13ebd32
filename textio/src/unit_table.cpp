// The unit table: which numbers are connected, and to what.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "unit.hpp"

namespace textio::detail {
namespace {

// Never destroyed: units are closed explicitly at every end of the run, and
// nothing may run after that.
std::vector<std::unique_ptr<Unit>>& table() {
  // Allocated on first call and never deleted, so no destructor for the table runs at exit.
  static auto* units = new std::vector<std::unique_ptr<Unit>>();
  return *units;
}

// A failed fstat counts as not regular, so add_unit gives the unit no output buffer.
bool is_regular(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// A function-local static, built on first call; connected_unit stores the current statement's site
// in it.
RunState& run_state() {
  static RunState state;
  return state;
}

// Linear search in table order; the first unit with the number wins.
Unit* find_unit(std::int32_t number) {
  for (auto& unit : table()) {
    if (unit->number == number) return unit.get();
  }
  return nullptr;
}

// The site is stored before any check, so it is already in place when a check fails. Checks run in
// order: connected, direction, then past end.
Unit& connected_unit(std::int32_t number, StatementAccess access, const Site& site) {
  run_state().statement = site;
  Unit* unit = find_unit(number);
  if (unit == nullptr) fail_run("Unit " + std::to_string(number) + " is not connected", number, site);
  if (access == StatementAccess::read && unit->access == Access::write_only) {
    fail_run("Cannot read from file opened for WRITE", unit, site);
  }
  if (access == StatementAccess::write && unit->access == Access::read_only) {
    fail_run("Cannot write to file opened for READ", unit, site);
  }
  if (unit->end == EndState::past_end) {
    fail_run("Sequential READ or WRITE not allowed after EOF marker, possibly use REWIND or BACKSPACE", unit, site);
  }
  return *unit;
}

// Only a regular-file unit gets an 8192-byte output buffer, zero-filled by make_unique<char[]>.
Unit& add_unit(Unit&& unit) {
  auto entry = std::make_unique<Unit>(std::move(unit));
  if (entry->regular) entry->out_buffer = std::make_unique<char[]>(kStreamBuffer);
  table().push_back(std::move(entry));
  return *table().back();
}

// An unknown number does nothing.
void remove_unit(std::int32_t number) {
  auto& units = table();
  auto it = std::find_if(units.begin(), units.end(), [&](const auto& u) { return u->number == number; });
  if (it == units.end()) return;
  // Take it out of the table first, so that a failure while writing out its
  // pending output does not meet it again among the units still to close.
  std::unique_ptr<Unit> unit = std::move(*it);
  units.erase(it);
  // Pending output is written before the descriptor closes. Descriptors 0, 1 and 2 stay open.
  flush_stream(*unit);
  if (unit->fd > 2) {
    // An EINTR from close is not reported.
    if (close(unit->fd) != 0 && errno != EINTR) io_failure(*unit, errno, "write to");
  }
}

void connect_standard_units() {
  struct Standard {
    std::int32_t number;
    UnitKind kind;
    const char* name;
    Access access;
    EndState end;
    int fd;
  };
  static constexpr Standard standard[] = {
      {5, UnitKind::console_input, "stdin", Access::read_only, EndState::before_end, 0},
      {6, UnitKind::console_output, "stdout", Access::write_only, EndState::at_end, 1},
      {0, UnitKind::error_output, "stderr", Access::write_only, EndState::at_end, 2},
  };
  // A number already connected keeps its unit.
  for (const Standard& s : standard) {
    if (find_unit(s.number) != nullptr) continue;
    Unit unit;
    unit.number = s.number;
    unit.kind = s.kind;
    unit.name = s.name;
    unit.access = s.access;
    unit.end = s.end;
    unit.fd = s.fd;
    // Whether a standard unit is buffered depends on whether its descriptor is a regular file.
    unit.regular = is_regular(s.fd);
    add_unit(std::move(unit));
  }
}

// Flushes every unit in table order.
void flush_all_units() {
  for (auto& unit : table()) flush_stream(*unit);
}

// Always removes the front entry, which remove_unit erases before writing.
void close_all_units() {
  while (!table().empty()) remove_unit(table().front()->number);
}

// No output is written. Close results for descriptors above 2 are ignored.
void drop_all_units() {
  for (auto& unit : table()) {
    if (unit->fd > 2) close(unit->fd);
  }
  table().clear();
}

}  // namespace textio::detail
