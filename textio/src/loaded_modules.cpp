// The table of loaded modules behind the call listings' "name+0xOFFSET".
#include "loaded_modules.hpp"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "base_name.hpp"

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

void copy_base_name(std::string_view path, char (&out)[64]) {
  const std::string_view name = base_name(path);
  const std::size_t n = name.size() < sizeof out - 1 ? name.size() : sizeof out - 1;
  std::memcpy(out, name.data(), n);
  out[n] = '\0';
}

// The program's own file: its real name, not the one it was started by.
void program_name(char (&out)[64]) {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || static_cast<std::size_t>(n) == sizeof path) {
    std::strcpy(out, "??");
    return;
  }
  copy_base_name(std::string_view(path, static_cast<std::size_t>(n)), out);
}

int add_module(dl_phdr_info* info, std::size_t, void*) {
  if (module_count == kMostModules) return 1;
  Module& m = modules[module_count];
  m.low = UINTPTR_MAX;
  m.high = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const auto& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    if (start < m.low) m.low = start;
    if (start + segment.p_memsz > m.high) m.high = start + segment.p_memsz;
  }
  if (m.low >= m.high) return 0;
  m.base = info->dlpi_addr;
  // The program itself comes first and has no name of its own here.
  const char* name = info->dlpi_name;
  if (module_count == 0 && (name == nullptr || name[0] == '\0')) {
    program_name(m.name);
  } else if (name == nullptr || name[0] == '\0') {
    return 0;
  } else {
    copy_base_name(name, m.name);
  }
  ++module_count;
  return 0;
}

}  // namespace

void record_loaded_modules() {
  if (recorded) return;
  recorded = true;
  int saved = errno;
  dl_iterate_phdr(add_module, nullptr);
  errno = saved;
}

ModuleSpot locate_in_modules(std::uintptr_t address) {
  for (int i = 0; i < module_count; ++i) {
    const Module& m = modules[i];
    if (address >= m.low && address < m.high) return {m.name, address - m.base, i};
  }
  return {{}, 0, -1};
}

void add_module_spot(FixedLine& line, const ModuleSpot& spot, std::uintptr_t address) {
  if (spot.index < 0) {
    line.add_hex(address);
    return;
  }
  line.add(spot.name);
  line.add("+");
  line.add_hex(spot.offset);
}

}  // namespace textio::detail
