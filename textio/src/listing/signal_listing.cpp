// The signal listing of the forms that have backtrace(): each frame as its
// module's base name and offset ("#3  colmerge+0x128d8"), from the table of
// modules taken at start-up, where the backtrace facility is primed too.
// Only async-signal-safe work in the listing: no allocation, no demangling,
// no reading of files.
#include <execinfo.h>

#include <cstdint>

#include "diagnostics/fixed_line.hpp"
#include "diagnostics/write_stderr.hpp"
#include "listing/call_frames.hpp"
#include "listing/call_listing.hpp"
#include "listing/loaded_modules.hpp"

namespace textio::detail {

void prepare_signal_listing() {
  // Prime the backtrace facility: its first use may load libraries and
  // allocate, which a signal handler must not do.
  void* frame[1];
  backtrace(frame, 1);
  record_loaded_modules();
}

[[gnu::noinline]] void write_signal_listing() {
  void* frames[64];
  const int depth = backtrace(frames, 64);
  const int first = caller_frame(frames, depth, __builtin_return_address(0));
  for (int i = first; i < depth; ++i) {
    const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
    FixedLine line;
    line.add_frame_number(i - first);
    add_module_spot(line, locate_in_modules(address), address);
    write_stderr(line.finished());
  }
}

}  // namespace textio::detail
