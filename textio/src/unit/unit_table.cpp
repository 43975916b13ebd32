// The unit table: which numbers are connected, and to what.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "textio/units.hpp"
#include "unit/gathered_output.hpp"
#include "unit/stream.hpp"
#include "unit/unit.hpp"

namespace textio::detail {
namespace {

// Never destroyed: units are closed explicitly at every end of the run, and
// nothing may run after that.
std::vector<std::unique_ptr<Unit>>& table() {
  // Allocated on first call and never deleted, so no destructor for the table runs at exit. Each
  // Unit lives behind its own unique_ptr, so its address stays fixed when the vector grows;
  // direct_units and Gathering::unit rely on that.
  static auto* units = new std::vector<std::unique_ptr<Unit>>();
  return *units;
}

// Same range test as find_unit: only these numbers get a direct_units entry.
bool is_direct(std::int32_t number) { return number >= 0 && number < kDirectUnits; }

// Which files descriptors 0, 1 and 2 are (st_nlink 0: not a file).
struct stat standard_files[3] = {};

// A failed fstat counts as not regular, so the unit gets no output buffer and every piece is
// written through at once.
bool is_regular(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

const std::vector<std::unique_ptr<Unit>>& all_units() { return table(); }

// add_unit sets an entry; remove_unit and drop_all_units clear it.
Unit* direct_units[kDirectUnits] = {};

// Linear search in table order. find_unit reaches it only for negative numbers or numbers of 128
// and up.
Unit* find_other_unit(std::int32_t number) {
  for (auto& unit : table()) {
    if (unit->number == number) return unit.get();
  }
  return nullptr;
}

// Reached only when one of connected_unit's checks failed. When neither access mismatch holds, the
// unit must be past its end, so that message comes last.
void refuse_statement(std::int32_t number, const Unit* unit, StatementAccess access, const Site& site) {
  if (unit == nullptr) fail_run("Unit " + std::to_string(number) + " is not connected", number, site);
  if (access == StatementAccess::read && unit->access == Access::write_only) {
    fail_run("Cannot read from file opened for WRITE", unit, site);
  }
  if (access == StatementAccess::write && unit->access == Access::read_only) {
    fail_run("Cannot write to file opened for READ", unit, site);
  }
  fail_run("Sequential READ or WRITE not allowed after EOF marker, possibly use REWIND or BACKSPACE", unit, site);
}

// No check for a number already connected: open_unit frees it first through remove_unit.
Unit& add_unit(Unit&& unit) {
  auto entry = std::make_unique<Unit>(std::move(unit));
  table().push_back(std::move(entry));
  Unit& added = *table().back();
  if (is_direct(added.number)) direct_units[added.number] = &added;
  return added;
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
  if (is_direct(number)) direct_units[number] = nullptr;
  // write_out_due covers only the units still in the table. This unit writes its own due bytes
  // through flush_stream while it still holds its slot. The slot is given back at scope exit,
  // after the close.
  struct Ending {
    Unit& unit;
    ~Ending() { release_gathering_slot(unit); }  // also when a failure unwinds (test harness)
  } ending{*unit};
  write_out_due();
  flush_stream(*unit);
  // Descriptors 0, 1 and 2 stay open.
  if (unit->fd > 2) {
    // An EINTR from close is not reported.
    if (close(unit->fd) != 0 && errno != EINTR) io_failure(*unit, errno, StatementAccess::write);
  }
}

// st_nlink 0 marks an entry whose fstat failed, so such an entry never matches.
bool is_standard_file(std::uint64_t device, std::uint64_t inode) {
  for (const struct stat& st : standard_files) {
    if (st.st_nlink != 0 && st.st_dev == device && st.st_ino == inode) return true;
  }
  return false;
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
  static constexpr Standard kStandard[] = {
      {kConsoleIn, UnitKind::console_input, "stdin", Access::read_only, EndState::before_end, 0},
      {kConsoleOut, UnitKind::console_output, "stdout", Access::write_only, EndState::at_end, 1},
      {kErrorUnit, UnitKind::error_output, "stderr", Access::write_only, EndState::at_end, 2},
  };
  // is_standard_file answers only after this has run.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fstat(fd, &standard_files[fd]) != 0) standard_files[fd] = {};
  }
  for (const Standard& s : kStandard) {
    // A number already connected keeps its unit, so a second call adds nothing.
    if (find_unit(s.number) != nullptr) continue;
    Unit unit;
    unit.number = s.number;
    unit.kind = s.kind;
    unit.name = s.name;
    unit.access = s.access;
    unit.end = s.end;
    unit.fd = s.fd;
    unit.regular = is_regular(s.fd);
    add_unit(std::move(unit));
  }
}

void flush_all_units() {
  for (auto& unit : table()) flush_stream(*unit);
}

// Always removes the front entry: remove_unit erases it before writing, so a unit whose write
// fails is not met again.
void close_all_units() {
  while (!table().empty()) remove_unit(table().front()->number);
}

// Slots are given back first, so gathering_units returns to zero. Close results are ignored.
void drop_all_units() {
  for (auto& unit : table()) {
    release_gathering_slot(*unit);
    if (unit->fd > 2) close(unit->fd);
    if (is_direct(unit->number)) direct_units[unit->number] = nullptr;
  }
  table().clear();
}

}  // namespace textio::detail
