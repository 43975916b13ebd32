// The table of loaded modules, from dladdr() alone: the modules that hold
// the program's code, the C library's, the backtrace facility's and the C++
// runtime's. dladdr() gives a module's load address and file; how far it
// reaches is found by asking dladdr() about addresses above one of its
// functions, doubling the step until one lies outside, then halving the gap.
// A frame in any other module shows as a bare address.
#include "listing/loaded_modules.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>

#include <cstdint>
#include <string_view>

#include "failure/run_state.hpp"

namespace textio::detail {
namespace {

void* as_pointer(std::uintptr_t address) { return reinterpret_cast<void*>(address); }

// Whether dladdr() places address in the module loaded at base.
bool in_module(std::uintptr_t address, const void* base) {
  Dl_info info{};
  return dladdr(as_pointer(address), &info) != 0 && info.dli_fbase == base;
}

// One past the last byte of the stretch of the module loaded at base that
// holds inside.
std::uintptr_t end_of(std::uintptr_t inside, const void* base) {
  std::uintptr_t step = 4096;
  std::uintptr_t outside = inside;
  for (;;) {
    if (UINTPTR_MAX - inside < step) {
      outside = UINTPTR_MAX;
      break;
    }
    outside = inside + step;
    if (!in_module(outside, base)) break;
    inside = outside;
    step *= 2;
  }
  while (outside - inside > 1) {
    const std::uintptr_t middle = inside + (outside - inside) / 2;
    (in_module(middle, base) ? inside : outside) = middle;
  }
  return outside;
}

// The program's name: its file as dladdr() gives it, else as it was started.
std::string_view program_path(const Dl_info& info) {
  if (info.dli_fname != nullptr && info.dli_fname[0] != '\0') return info.dli_fname;
  const RunState& state = run_state();
  if (state.argc > 0 && state.argv[0] != nullptr) return state.argv[0];
  return "??";
}

void add_module_of(std::uintptr_t function, bool program) {
  Dl_info info{};
  if (dladdr(as_pointer(function), &info) == 0 || info.dli_fbase == nullptr) return;
  const auto base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  if (locate_in_modules(base).index >= 0) return;  // the same module again
  const std::string_view path = program ? program_path(info) : info.dli_fname != nullptr ? info.dli_fname : "??";
  add_loaded_module(base, end_of(function, info.dli_fbase), base, path);
}

}  // namespace

void fill_loaded_modules() {
  add_module_of(reinterpret_cast<std::uintptr_t>(&record_loaded_modules), true);
  add_module_of(reinterpret_cast<std::uintptr_t>(&raise), false);
  add_module_of(reinterpret_cast<std::uintptr_t>(&backtrace), false);
  add_module_of(reinterpret_cast<std::uintptr_t>(&abi::__cxa_demangle), false);
}

}  // namespace textio::detail
