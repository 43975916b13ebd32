// The table of loaded modules behind the call listings' "name+0xOFFSET".
#include "listing/loaded_modules.hpp"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "diagnostics/base_name.hpp"

namespace textio::detail {
namespace {

struct Module {
  std::uintptr_t low;
  std::uintptr_t high;  // one past the last byte of its loaded segments
  std::uintptr_t base;  // load address: what the file's addresses are offset by
  char name[64];
};

constexpr int kMostModules = 64;
Module modules[kMostModules];
int module_count = 0;
bool recorded = false;

}  // namespace

void record_loaded_modules() {
  if (recorded) return;
  recorded = true;
  const int saved = errno;  // start-up leaves errno as the program found it
  fill_loaded_modules();
  errno = saved;
}

bool add_loaded_module(std::uintptr_t low, std::uintptr_t high, std::uintptr_t base, std::string_view path) {
  if (module_count == kMostModules) return false;
  Module& m = modules[module_count++];
  m.low = low;
  m.high = high;
  m.base = base;
  const std::string_view name = base_name(path);
  const std::size_t n = name.size() < sizeof m.name - 1 ? name.size() : sizeof m.name - 1;
  std::memcpy(m.name, name.data(), n);
  m.name[n] = '\0';
  return true;
}

ModuleSpot locate_in_modules(std::uintptr_t address) {
  for (int i = 0; i < module_count; ++i) {
    const Module& m = modules[i];
    if (address >= m.low && address < m.high) return {m.name, address - m.base, i};
  }
  return {{}, 0, -1};
}

}  // namespace textio::detail
