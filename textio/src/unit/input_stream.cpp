// Taking input from a descriptor: at most 80 bytes a read from a terminal or
// pipe (a typed line at a time), 8192-byte blocks from a regular file.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "unit/stream.hpp"
#include "unit/uninitialised_buffer.hpp"

namespace textio::detail {

namespace {

bool refill(Unit& unit, const Site& site) {
  if (unit.in_eof) return false;
  std::size_t want = unit.regular ? kStreamBuffer : kTerminalRead;
  if (!unit.in_buffer) unit.in_buffer = uninitialised_buffer(kStreamBuffer);
  for (;;) {
    ssize_t n = ::read(unit.fd, unit.in_buffer.get(), want);
    if (n > 0) {
      unit.in_pos = 0;
      unit.in_plain = 0;
      unit.in_len = static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) {
      unit.in_eof = true;
      return false;
    }
    if (errno == EINTR) continue;
    io_failure(unit, errno, StatementAccess::read, site);
  }
}

}  // namespace

int refill_and_take(Unit& unit, const Site& site) {
  if (!refill(unit, site)) return -1;
  return static_cast<unsigned char>(unit.in_buffer[unit.in_pos++]);
}

}  // namespace textio::detail
