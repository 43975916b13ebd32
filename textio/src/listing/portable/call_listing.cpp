// The call listing after a fatal error, from backtrace() and dladdr() alone:
// one line per frame of the program's own code, innermost first, with the
// function's name and the return address's offset in it:
//   #4  colmerge::readdata(int)+0x8c
// dladdr() names the functions the program exports (a program that prints
// listings is linked with its symbols exported). A frame in any other
// function, such as one in an anonymous namespace, shows as
// "?? (colmerge+0x128d8)", its offset from where the program was loaded.
// Serves on exhausted memory too: no operator new here, only the C
// allocator inside the demangler, and a fixed line buffer.
#include "listing/call_listing.hpp"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdint>

#include "diagnostics/fixed_line.hpp"
#include "diagnostics/write_stderr.hpp"
#include "listing/call_frames.hpp"
#include "listing/function_name.hpp"
#include "listing/loaded_modules.hpp"

namespace textio::detail {

[[gnu::noinline]] void write_call_listing() {
  void* frames[kMostFrames];
  const int depth = backtrace(frames, kMostFrames);
  record_loaded_modules();
  Dl_info own{};
  if (dladdr(reinterpret_cast<void*>(&write_call_listing), &own) == 0) return;
  int listed = 0;
  for (int i = caller_frame(frames, depth, __builtin_return_address(0)); i < depth && listed < kMostListed; ++i) {
    const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
    // A return address: the call itself lies just before it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(address - 1), &info) == 0 || info.dli_fbase != own.dli_fbase) continue;
    const bool named = info.dli_sname != nullptr && info.dli_saddr != nullptr;
    if (named && is_entry_symbol(info.dli_sname)) continue;
    FixedLine line;
    line.add_frame_number(listed++);
    if (named) {
      add_function(line, info.dli_sname);
      line.add("+");
      line.add_hex(address - reinterpret_cast<std::uintptr_t>(info.dli_saddr));
    } else {
      line.add("?? (");
      add_module_spot(line, locate_in_modules(address), address);
      line.add(")");
    }
    write_stderr(line.finished());
  }
}

}  // namespace textio::detail
