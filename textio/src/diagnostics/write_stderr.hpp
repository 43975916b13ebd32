// Writing diagnostics straight to descriptor 2, so that a reconnected unit 0
// never receives them. The lowest part of the library: the units, the run's
// end and the call listings all write through it.
#pragma once

#include <cstddef>
#include <string_view>

namespace textio::detail {

// Writes text straight to descriptor 2, after the output that is due.
void write_stderr(std::string_view text);

// Async-signal-safe: writes the units' due output before anything goes to
// descriptor 2. A failure is reported later. Defined with the units'
// gathered output, which is what it writes.
void write_due_for_stderr();

// Writes all of size bytes to fd, retrying interrupted and partial writes;
// gives 0, or the errno of the write that failed. Async-signal-safe: the
// one write loop of the stream, the gathered output and descriptor 2.
int write_fully(int fd, const char* data, std::size_t size);

}  // namespace textio::detail
