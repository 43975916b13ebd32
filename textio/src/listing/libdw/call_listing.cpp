// The call listing after a fatal error: one line per frame of the program's
// own code, innermost first, with the function's name and, where debug
// information has it, the source file's base name and line:
//   #0  colmerge::readdata(...) at readdata.cpp:39
// Calls the compiler inlined get a line each, as if they were frames, so
// that every line's place lies in its own function.
// A frame whose function has no name shows as "?? (colmerge+0x128d8)".
// Names come from the program file's symbol table, read with libdw, so that
// every build type lists them, functions with internal linkage included.
// Serves on exhausted memory too: no operator new here, only the C
// allocator inside libdw and the demangler, and a fixed line buffer.
#include "listing/call_listing.hpp"

#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "diagnostics/base_name.hpp"
#include "diagnostics/fixed_line.hpp"
#include "diagnostics/write_stderr.hpp"
#include "listing/call_frames.hpp"
#include "listing/function_name.hpp"
#include "listing/loaded_modules.hpp"

namespace textio::detail {
namespace {

// No search for separate debug information: it would look on the disk and,
// were it so configured, on the network, while a failing run reports.
int no_separate_debuginfo(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*, const char*, GElf_Word, char**) {
  return -1;
}

const Dwfl_Callbacks kCallbacks = {dwfl_linux_proc_find_elf, no_separate_debuginfo, nullptr, nullptr};

// This process's modules as libdw sees them, or nullptr.
Dwfl* open_process() {
  Dwfl* dwfl = dwfl_begin(&kCallbacks);
  if (dwfl == nullptr) return nullptr;
  dwfl_report_begin(dwfl);
  if (dwfl_linux_proc_report(dwfl, getpid()) != 0 || dwfl_report_end(dwfl, nullptr, nullptr) != 0) {
    dwfl_end(dwfl);
    return nullptr;
  }
  return dwfl;
}

// A place in the source: the file's base name and the line, or none.
struct Place {
  const char* file = nullptr;
  int line = 0;
};

Place place_of(Dwfl_Module* module, Dwarf_Addr pc) {
  Place place;
  Dwfl_Line* source = dwfl_module_getsrc(module, pc);
  if (source != nullptr) place.file = dwfl_lineinfo(source, nullptr, &place.line, nullptr, nullptr, nullptr);
  return place;
}

// Where an inlined call stands in its caller.
Place call_site(Dwarf_Die* inlined, Dwarf_Files* files) {
  Place place;
  Dwarf_Attribute attribute;
  Dwarf_Word file = 0;
  Dwarf_Word line = 0;
  if (files == nullptr || dwarf_formudata(dwarf_attr(inlined, DW_AT_call_file, &attribute), &file) != 0 ||
      dwarf_formudata(dwarf_attr(inlined, DW_AT_call_line, &attribute), &line) != 0) {
    return place;
  }
  place.file = dwarf_filesrc(files, file, nullptr, nullptr);
  place.line = static_cast<int>(line);
  return place;
}

// The declaration of the function an inlined call runs, where its names are.
Dwarf_Die declaration_of(Dwarf_Die* inlined) {
  Dwarf_Die die = *inlined;
  Dwarf_Attribute attribute;
  for (int hops = 0; hops < 8; ++hops) {
    Dwarf_Die next;
    if (dwarf_formref_die(dwarf_attr(&die, DW_AT_abstract_origin, &attribute), &next) == nullptr &&
        dwarf_formref_die(dwarf_attr(&die, DW_AT_specification, &attribute), &next) == nullptr) {
      break;
    }
    die = next;
  }
  return die;
}

const char* linkage_name(Dwarf_Die* die) {
  Dwarf_Attribute attribute;
  return dwarf_formstring(dwarf_attr_integrate(die, DW_AT_linkage_name, &attribute));
}

// The part a scope gives a qualified name, or nullptr: lambdas' closure
// types have no name, and are left out.
const char* scope_name(Dwarf_Die* scope) {
  const int tag = dwarf_tag(scope);
  const char* name = dwarf_diename(scope);
  if (tag == DW_TAG_namespace) return name != nullptr ? name : "(anonymous namespace)";
  if (tag == DW_TAG_class_type || tag == DW_TAG_structure_type || tag == DW_TAG_union_type) return name;
  return nullptr;
}

// What an inlined call runs: its name and whether it is the standard
// library's own code.
struct Inlined {
  Dwarf_Die declaration;
  Dwarf_Die* scopes = nullptr;  // the declaration's, out to the unit; malloc'd
  int count = 0;

  explicit Inlined(Dwarf_Die* call) : declaration(declaration_of(call)) {
    count = dwarf_getscopes_die(&declaration, &scopes);
  }
  ~Inlined() { std::free(scopes); }
  Inlined(const Inlined&) = delete;
  Inlined& operator=(const Inlined&) = delete;

  bool in_standard_library() const {
    if (count < 2 || dwarf_tag(&scopes[count - 2]) != DW_TAG_namespace) return false;
    const char* name = dwarf_diename(&scopes[count - 2]);
    return name != nullptr && (std::strcmp(name, "std") == 0 || std::strcmp(name, "__gnu_cxx") == 0);
  }

  // The demangled linkage name; else the name within its namespaces,
  // classes and, for a lambda, the function it lies in.
  void add_name(FixedLine& line) {
    const char* linkage = linkage_name(&declaration);
    if (linkage != nullptr) {
      add_function(line, linkage);
      return;
    }
    int outermost = count - 1;
    for (int i = 1; i < count; ++i) {
      if (dwarf_tag(&scopes[i]) != DW_TAG_subprogram || (linkage = linkage_name(&scopes[i])) == nullptr) continue;
      add_function(line, linkage);
      line.add("::");
      outermost = i - 1;
      break;
    }
    for (int i = outermost; i >= 1; --i) {
      const char* name = scope_name(&scopes[i]);
      if (name == nullptr) continue;
      line.add(name);
      line.add("::");
    }
    const char* name = dwarf_diename(&declaration);
    line.add(name != nullptr ? name : "??");
  }
};

class Listing {
 public:
  bool full() const { return listed_ == kMostListed; }

  // A new line, numbered; the caller adds the function.
  FixedLine& start() {
    line_ = FixedLine{};
    line_.add_frame_number(listed_++);
    return line_;
  }

  void finish(const Place& place) {
    if (place.file != nullptr && place.line > 0) {
      line_.add(" at ");
      line_.add(base_name(place.file));
      line_.add(":");
      line_.add_decimal(static_cast<std::uint64_t>(place.line));
    }
    write_stderr(line_.finished());
  }

  void add_unnamed(const ModuleSpot& spot, std::uintptr_t address) {
    FixedLine& line = start();
    line.add("?? (");
    add_module_spot(line, spot, address);
    line.add(")");
    write_stderr(line.finished());
  }

 private:
  FixedLine line_;
  int listed_ = 0;
};

// The lines of one frame: the calls inlined at pc, innermost first, then
// the function the frame belongs to, named symbol. Inlined calls of the
// standard library's own helpers are left out: the line of the call that
// entered it stands for them.
void add_frame(Listing& listing, Dwfl_Module* module, Dwarf_Addr pc, const char* symbol) {
  Place place = place_of(module, pc);
  Dwarf_Addr bias = 0;
  Dwarf_Die* unit = dwfl_module_addrdie(module, pc, &bias);
  Dwarf_Die* scopes = nullptr;
  int count = unit != nullptr ? dwarf_getscopes(unit, pc - bias, &scopes) : 0;
  int innermost = 0;
  while (innermost < count && dwarf_tag(&scopes[innermost]) != DW_TAG_inlined_subroutine &&
         dwarf_tag(&scopes[innermost]) != DW_TAG_subprogram) {
    ++innermost;
  }
  if (innermost < count && dwarf_tag(&scopes[innermost]) == DW_TAG_inlined_subroutine) {
    // The concrete nesting of the inlined calls, out to the function.
    Dwarf_Die inlined = scopes[innermost];
    std::free(scopes);
    scopes = nullptr;
    count = dwarf_getscopes_die(&inlined, &scopes);
    Dwarf_Files* files = nullptr;
    if (dwarf_getsrcfiles(unit, &files, nullptr) != 0) files = nullptr;
    for (int i = 0; i < count && !listing.full(); ++i) {
      if (dwarf_tag(&scopes[i]) != DW_TAG_inlined_subroutine) continue;
      Inlined inlined_call(&scopes[i]);
      if (!inlined_call.in_standard_library()) {
        inlined_call.add_name(listing.start());
        listing.finish(place);
      }
      place = call_site(&scopes[i], files);
    }
  }
  std::free(scopes);
  if (listing.full()) return;
  add_function(listing.start(), symbol);
  listing.finish(place);
}

}  // namespace

[[gnu::noinline]] void write_call_listing() {
  void* frames[kMostFrames];
  const int depth = backtrace(frames, kMostFrames);
  record_loaded_modules();
  const int program = locate_in_modules(reinterpret_cast<std::uintptr_t>(&write_call_listing)).index;
  Dwfl* dwfl = open_process();
  Listing listing;
  for (int i = caller_frame(frames, depth, __builtin_return_address(0)); i < depth && !listing.full(); ++i) {
    const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
    const ModuleSpot spot = locate_in_modules(address);
    if (spot.index != program) continue;
    // A return address: the call itself lies just before it.
    const Dwarf_Addr pc = address - 1;
    Dwfl_Module* module = dwfl != nullptr ? dwfl_addrmodule(dwfl, pc) : nullptr;
    GElf_Off offset = 0;
    GElf_Sym symbol{};
    const char* name =
        module != nullptr ? dwfl_module_addrinfo(module, pc, &offset, &symbol, nullptr, nullptr, nullptr) : nullptr;
    if (name == nullptr) {
      listing.add_unnamed(spot, address);
    } else if (!is_entry_symbol(name)) {
      add_frame(listing, module, pc, name);
    }
  }
  if (dwfl != nullptr) dwfl_end(dwfl);
}

}  // namespace textio::detail
