// A program on textio that carries out the operations named on its command
// line, in order, so that end-to-end tests can drive units, files, reads,
// writes and the ends of a run in a real process.
//
// Arguments before a lone "--" are plain arguments (for argument tests);
// the operations follow it (or start at argument 1 when there is no "--"):
//   open U NAME old|unknown      close U
//   write U LAYOUT VALUE...      one value per value-taking item of LAYOUT:
//                                i:N  r:DECIMAL  t:TEXT  rep:N:C (N copies of C)
//   read U LAYOUT DEST...        i  r  tN (text of N characters); each value
//   readeof U LAYOUT DEST...     is reported on unit 6 as "i N", "r 0xBITS" or
//                                "t [TEXT]"; readeof reports "eof" at the end
//                                (a value or destination not of its item's
//                                kind fails the run: the layout does not match)
//   whole U                      one whole record: "w [TEXT]" or "eof"
//   wait                         reads a console line and reports nothing
//   shell COMMAND                exists NAME ("T"/"F")
//   arg N LEN ("[TEXT]")         count (the argument count)
//   stop STATUS                  overflow, invalid, underflow: raise that flag
//   signal N (raise it)          fsize BYTES (file size limit, SIGXFSZ ignored)
//   exhaust (ask for more memory than the address space allows)
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "textio/decimal_to_binary.hpp"
#include "textio/files.hpp"
#include "textio/records.hpp"
#include "textio/run.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace {

int g_argc = 0;
char** g_argv = nullptr;

[[noreturn]] void usage(std::string_view what) {
  std::fprintf(stderr, "textio_script: %.*s\n", static_cast<int>(what.size()), what.data());
  std::_Exit(120);
}

class Script {
 public:
  Script(int first, int end) : at_(first), end_(end) {}
  bool done() const { return at_ >= end_; }
  std::string_view word() {
    if (done()) usage("missing operand");
    return g_argv[at_++];
  }
  std::int32_t number() {
    std::string_view w = word();
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || p != w.data() + w.size()) usage("not a number");
    return v;
  }
  textio::LayoutAt layout() {
    auto parsed = textio::Layout::parse(word());
    if (!parsed) usage("malformed layout");
    return textio::LayoutAt(*parsed);
  }

 private:
  int at_;
  int end_;
};

void report(std::string_view line) { textio::write_layout(textio::kConsoleOut, "(a)", line); }

void do_write(Script& s) {
  std::int32_t unit = s.number();
  textio::LayoutAt layout = s.layout();
  std::deque<std::string> texts;  // the values' text lives until the write is done
  std::vector<textio::Value> values;
  for (std::size_t i = 0; i < layout.layout().value_count(); ++i) {
    std::string_view v = s.word();
    if (v.starts_with("i:")) {
      std::int32_t n = 0;
      std::from_chars(v.data() + 2, v.data() + v.size(), n);
      values.emplace_back(n);
    } else if (v.starts_with("r:")) {
      float x = 0.0F;
      textio::decimal_to_binary(v.data() + 2, v.data() + v.size(), x);
      values.emplace_back(x);
    } else if (v.starts_with("t:")) {
      values.emplace_back(v.substr(2));
    } else if (v.starts_with("rep:")) {
      std::size_t count = 0;
      auto [p, ec] = std::from_chars(v.data() + 4, v.data() + v.size(), count);
      if (ec != std::errc() || p + 2 != v.data() + v.size()) usage("rep:N:C");
      values.emplace_back(std::string_view(texts.emplace_back(count, p[1])));
    } else {
      usage("unknown value");
    }
  }
  textio::write_statement(unit, layout, values);
}

void do_read(Script& s, bool end_handler) {
  std::int32_t unit = s.number();
  textio::LayoutAt layout = s.layout();
  std::size_t count = layout.layout().value_count();
  std::vector<std::int32_t> integers(count, 0);
  std::vector<float> reals(count, 0.0F);
  std::deque<std::string> texts;
  std::vector<char> kinds;
  std::vector<textio::Destination> dests;
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view d = s.word();
    kinds.push_back(d[0]);
    if (d == "i") {
      dests.emplace_back(integers[i]);
    } else if (d == "r") {
      dests.emplace_back(reals[i]);
    } else if (d[0] == 't') {
      std::size_t n = 0;
      std::from_chars(d.data() + 1, d.data() + d.size(), n);
      std::string& text = texts.emplace_back(n, '?');
      dests.emplace_back(std::span<char>(text));
    } else {
      usage("unknown destination");
    }
  }
  if (textio::read_statement(unit, layout, dests, end_handler) == textio::ReadStatus::end_of_file) {
    report("eof");
    return;
  }
  for (std::size_t i = 0, t = 0; i < count; ++i) {
    char buffer[16];
    if (kinds[i] == 'i') {
      auto r = std::to_chars(buffer, buffer + sizeof buffer, integers[i]);
      report("i " + std::string(buffer, r.ptr));
    } else if (kinds[i] == 'r') {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &reals[i], sizeof bits);
      auto r = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
      report("r 0x" + std::string(buffer, r.ptr));
    } else {
      report("t [" + texts[t++] + "]");
    }
  }
}

void raise_flag(std::string_view which) {
  volatile float big = 3.0e38F;
  volatile float tiny = 1.0e-30F;
  volatile float zero = 0.0F;
  volatile float result = 0.0F;
  if (which == "overflow") result = big * big;
  if (which == "underflow") result = tiny * tiny;
  if (which == "invalid") result = zero / zero;
  (void)result;
}

// Maps a large region that costs nothing, then limits the address space to
// what is in use (read from Linux's /proc; the tests that exhaust memory run
// on Linux only): copying the region into a record cannot be done.
void exhaust_memory() {
  constexpr std::size_t kRegion = std::size_t{1} << 30;
#if defined(MAP_NORESERVE)
  constexpr int kNoReserve = MAP_NORESERVE;
#else
  constexpr int kNoReserve = 0;
#endif
  void* region = mmap(nullptr, kRegion, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | kNoReserve, -1, 0);
  if (region == MAP_FAILED) usage("mmap");
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  limit.rlim_cur = static_cast<rlim_t>(pages) * 4096 + (rlim_t{64} << 20);
  setrlimit(RLIMIT_AS, &limit);
  textio::write_layout(textio::kConsoleOut, "(a)", std::string_view(static_cast<const char*>(region), kRegion));
}

void body() {
  int first = 1;
  for (int i = 1; i < g_argc; ++i) {
    if (std::string_view(g_argv[i]) == "--") first = i + 1;
  }
  Script s(first, g_argc);
  while (!s.done()) {
    std::string_view op = s.word();
    if (op == "open") {
      std::int32_t unit = s.number();
      std::string_view name = s.word();
      std::string_view status = s.word();
      textio::open_unit(unit, name, status == "old" ? textio::OpenStatus::old_file : textio::OpenStatus::unknown);
    } else if (op == "close") {
      textio::close_unit(s.number());
    } else if (op == "write") {
      do_write(s);
    } else if (op == "read" || op == "readeof") {
      do_read(s, op == "readeof");
    } else if (op == "wait") {
      textio::FixedText<1> reply;
      textio::read_record(textio::kConsoleIn, "(a)", reply);
    } else if (op == "whole") {
      std::string line;
      bool got = textio::read_whole_record(s.number(), line) == textio::ReadStatus::done;
      report(got ? "w [" + line + "]" : std::string("eof"));
    } else if (op == "shell") {
      textio::run_shell_command(s.word());
    } else if (op == "exists") {
      report(textio::file_exists(s.word()) ? "T" : "F");
    } else if (op == "arg") {
      std::int32_t n = s.number();
      std::string text(static_cast<std::size_t>(s.number()), '?');
      textio::get_argument(n, std::span<char>(text));
      report("[" + text + "]");
    } else if (op == "count") {
      textio::write_layout(textio::kConsoleOut, "(i5)", textio::argument_count());
    } else if (op == "stop") {
      textio::stop_run(s.number());
    } else if (op == "overflow" || op == "underflow" || op == "invalid") {
      raise_flag(op);
    } else if (op == "signal") {
      raise(s.number());
    } else if (op == "fsize") {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(s.number());
      setrlimit(RLIMIT_FSIZE, &limit);
    } else if (op == "exhaust") {
      exhaust_memory();
    } else {
      usage("unknown operation");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  g_argc = argc;
  g_argv = argv;
  textio::run_program(argc, argv, body);
}
