// The modules (the program and its shared libraries) loaded at start-up, as
// a fixed table, so that a code address can be named as a module's base name
// and an offset without allocating or reading files. Each form that has
// backtrace() fills it its own way (listing/<form>/loaded_modules.cpp).
#pragma once

#include <cstdint>
#include <string_view>

#include "diagnostics/fixed_line.hpp"

namespace textio::detail {

// Fills the table once; later calls do nothing. Not async-signal-safe.
void record_loaded_modules();

// Adds every module the form can name (listing/<form>/loaded_modules.cpp):
// called once, by record_loaded_modules.
void fill_loaded_modules();

// Adds a module: its loaded bytes [low, high), its load address (what the
// file's addresses are offset by) and its file's path, of which the base
// name is kept. False when the table is full.
bool add_loaded_module(std::uintptr_t low, std::uintptr_t high, std::uintptr_t base, std::string_view path);

struct ModuleSpot {
  std::string_view name;  // base name, e.g. "colmerge" or "libc.so.6"
  std::uintptr_t offset;  // from the module's load address
  int index;              // in the table, -1 when no module holds the address
};
// Async-signal-safe.
ModuleSpot locate_in_modules(std::uintptr_t address);

// Adds "name+0xOFFSET", or "0xADDRESS" outside every module.
inline void add_module_spot(FixedLine& line, const ModuleSpot& spot, std::uintptr_t address) {
  if (spot.index < 0) {
    line.add_hex(address);
    return;
  }
  line.add(spot.name);
  line.add("+");
  line.add_hex(spot.offset);
}

}  // namespace textio::detail
