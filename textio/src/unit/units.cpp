// Connecting files to units and disconnecting them.
#include "textio/units.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "textio/files.hpp"
#include "unit/file_identity.hpp"
#include "unit/gathered_output.hpp"
#include "unit/statement_entry.hpp"
#include "unit/unit.hpp"

namespace textio {
namespace {

// Whether a file unit is connected to the file.
bool connected_to(const detail::Unit& unit, const struct stat& st) {
  return unit.kind == detail::UnitKind::file && unit.device == st.st_dev && unit.inode == st.st_ino;
}

// Whether another connection shares the file: a unit on it or a standard
// descriptor.
bool shared_file(const struct stat& st) {
  using namespace detail;
  if (is_standard_file(st.st_dev, st.st_ino)) return true;
  for (const auto& unit : all_units()) {
    if (connected_to(*unit, st)) return true;
  }
  return false;
}

// Whether the file open on fd is the one path names.
bool is_open_on(int fd, const std::string& path) {
  struct stat a {};
  struct stat b {};
  return fstat(fd, &a) == 0 && stat(path.c_str(), &b) == 0 && detail::same_identity(a, b);
}

}  // namespace

void open_unit(std::int32_t number, std::string_view name, OpenStatus status, Site site) {
  using namespace detail;
  const StatementEntry entry(site, Gate::due_output);
  std::string path(system_path(name));
  if (Unit* current = find_unit(number)) {
    if (current->fd >= 0 && is_open_on(current->fd, path)) return;
    remove_unit(number);
  }

  int create = status == OpenStatus::unknown ? O_CREAT : 0;
  Access access = Access::read_write;
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | create, 0666);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    access = Access::read_only;
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == ENOENT)) {
      access = Access::write_only;
      fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | create, 0666);
    }
  }
  if (fd < 0) {
    const int refusal = errno;                                      // the last attempt's, before anything can change it
    fail_run(cannot_message("open", path, refusal), number, site);  // the number is free again here
  }

  struct stat st {};
  fstat(fd, &st);
  Unit unit;
  unit.number = number;
  unit.kind = UnitKind::file;
  unit.name = path;
  unit.access = access;
  unit.fd = fd;
  unit.regular = S_ISREG(st.st_mode);
  unit.end = (unit.regular && st.st_size > 0) ? EndState::before_end : EndState::at_end;
  unit.device = st.st_dev;
  unit.inode = st.st_ino;
  // Output to a regular file may gather unless another connection shares
  // the file; a unit already on it then goes on under the plain stream rules.
  const bool shared = shared_file(st);
  if (shared) {
    for (const auto& other : all_units()) {
      if (connected_to(*other, st)) switch_to_plain_stream(*other);
    }
  }
  unit.may_gather = unit.regular && !shared;
  add_unit(std::move(unit));
}

void close_unit(std::int32_t number, Site site) {
  // The close passes the gate in remove_unit, once the unit is out of the
  // table (every end of the run closes through it too).
  const detail::StatementEntry entry(site, detail::Gate::skipped);
  detail::remove_unit(number);
}

}  // namespace textio
