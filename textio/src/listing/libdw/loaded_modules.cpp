// The table of loaded modules, from the dynamic linker's list of every
// module's loaded segments; the program is named by its own file.
#include "listing/loaded_modules.hpp"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <string_view>

namespace textio::detail {
namespace {

bool program_seen = false;

// The program's own file: its real name, not the one it was started by.
std::string_view program_path(char (&path)[4096]) {
  ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || static_cast<std::size_t>(n) == sizeof path) return "??";
  return std::string_view(path, static_cast<std::size_t>(n));
}

int add_module(dl_phdr_info* info, std::size_t, void*) {
  std::uintptr_t low = UINTPTR_MAX;
  std::uintptr_t high = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const auto& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    if (start < low) low = start;
    if (start + segment.p_memsz > high) high = start + segment.p_memsz;
  }
  if (low >= high) return 0;
  // The program itself comes first and has no name of its own here.
  const char* name = info->dlpi_name;
  const bool first = !program_seen;
  program_seen = true;
  if (name == nullptr || name[0] == '\0') {
    if (!first) return 0;
    char path[4096];
    return add_loaded_module(low, high, info->dlpi_addr, program_path(path)) ? 0 : 1;
  }
  return add_loaded_module(low, high, info->dlpi_addr, name) ? 0 : 1;
}

}  // namespace

void fill_loaded_modules() { dl_iterate_phdr(add_module, nullptr); }

}  // namespace textio::detail
