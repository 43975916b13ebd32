// Handing output to the operating system. A terminal, pipe or device gets
// every piece at once; a regular file goes through an 8192-byte buffer.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "diagnostics/write_stderr.hpp"
#include "unit/gathered_output.hpp"
#include "unit/stream.hpp"

namespace textio::detail {
namespace {

void write_through(Unit& unit, const char* data, std::size_t size) {
  if (const int error = write_fully(unit.fd, data, size)) io_failure(unit, error, StatementAccess::write);
}

// The stream rule writes out the buffer: now, or when gathering, its bytes
// become due.
void buffer_out(Unit& unit) {
  if (unit.out.used == 0) return;
  unit.out.used = 0;  // gone either way: a failure is reported, not retried
  if (unit.gathering != nullptr) {
    unit.gathering->due.store(unit.out.held, std::memory_order_release);
    return;
  }
  const std::size_t held = unit.out.held;
  unit.out.held = 0;
  write_through(unit, unit.out.bytes.get(), held);
}

// The stream rule gives a piece straight to the system (the buffer is empty).
void straight_out(Unit& unit, std::string_view piece) {
  if (unit.gathering != nullptr) {
    if (unit.out.held + piece.size() > unit.out.capacity) write_due(unit);
    if (unit.out.held + piece.size() <= unit.out.capacity) {
      std::memcpy(unit.out.bytes.get() + unit.out.held, piece.data(), piece.size());
      unit.out.held += piece.size();
      unit.gathering->due.store(unit.out.held, std::memory_order_release);
      return;
    }
  }
  write_through(unit, piece.data(), piece.size());
}

// Room for size more bytes behind what the buffer holds; the stream rule
// has found that they fit in the stream buffer.
char* buffer_room(Unit& unit, std::size_t size) {
  if (unit.out.held + size > unit.out.capacity) write_due(unit);
  return unit.out.bytes.get() + unit.out.held;
}

// Whether a piece of size bytes joins what the stream buffer holds: it must
// fit, and a piece longer than the flush mark never starts an empty buffer.
bool joins_buffer(const Unit& unit, std::size_t size) {
  return unit.out.used == 0 ? size <= kFlushMark : unit.out.used + size <= kStreamBuffer;
}

void into_buffer(Unit& unit, const char* data, std::size_t size) {
  std::memcpy(buffer_room(unit, size), data, size);
  unit.out.held += size;
  unit.out.used += size;
}

}  // namespace

void flush_stream(Unit& unit) {
  buffer_out(unit);
  if (unit.gathering != nullptr) write_due(unit);
}

void hand_to_stream(Unit& unit, std::string_view piece) {
  if (piece.empty()) return;
  if (!unit.regular) {
    write_through(unit, piece.data(), piece.size());
    return;
  }
  if (!unit.out.bytes) start_output(unit);
  if (joins_buffer(unit, piece.size())) {
    into_buffer(unit, piece.data(), piece.size());
    return;
  }
  buffer_out(unit);
  if (piece.size() <= kFlushMark) {
    into_buffer(unit, piece.data(), piece.size());
  } else {
    straight_out(unit, piece);
  }
}

void hand_record_to_stream(Unit& unit, std::string_view text) {
  const std::size_t size = text.size() + 1;
  if (unit.regular && joins_buffer(unit, size)) {
    if (!unit.out.bytes) start_output(unit);
    char* at = buffer_room(unit, size);
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\n';
    unit.out.held += size;
    unit.out.used += size;
  } else {
    unit.record.assign(text);
    unit.record.push_back('\n');
    hand_to_stream(unit, unit.record);
    unit.record.clear();
  }
  end_of_record(unit);
}

void end_of_record(Unit& unit) {
  if (unit.regular && unit.out.used >= kFlushMark) buffer_out(unit);
}

void cut_file(Unit& unit) {
  write_out_due();
  flush_stream(unit);
  unit.end = EndState::at_end;
  off_t here = lseek(unit.fd, 0, SEEK_CUR);
  if (here < 0) return;  // not seekable: nothing to cut
  while (ftruncate(unit.fd, here) != 0) {
    if (errno == EINTR) continue;
    if (errno == EINVAL) break;  // a device or pipe cannot be cut
    io_failure(unit, errno, StatementAccess::write);
  }
}

}  // namespace textio::detail
