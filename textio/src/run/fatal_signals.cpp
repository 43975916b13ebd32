// The fatal-signal report: the signal's name and description and a call
// listing on standard error, then the signal's default action, so that the
// process ends by the same signal. Only async-signal-safe calls in the
// handler: the listing uses what was recorded at start-up.
#include "run/fatal_signals.hpp"

#include <signal.h>

#include <cstddef>
#include <memory>

#include "diagnostics/fixed_line.hpp"
#include "diagnostics/write_stderr.hpp"
#include "listing/call_listing.hpp"

namespace textio::detail {
namespace {

struct Reported {
  int number;
  const char* text;  // "SIGxxx: description."
};

constexpr Reported kReported[] = {
    {SIGQUIT, "SIGQUIT: Terminal quit signal."},
    {SIGILL, "SIGILL: Illegal instruction."},
    {SIGTRAP, "SIGTRAP: Trace/breakpoint trap."},
    {SIGABRT, "SIGABRT: Process abort signal."},
    {SIGFPE, "SIGFPE: Floating-point exception - erroneous arithmetic operation."},
    {SIGBUS, "SIGBUS: Access to an undefined portion of a memory object."},
    {SIGSEGV, "SIGSEGV: Segmentation fault - invalid memory reference."},
    {SIGSYS, "SIGSYS: Bad system call."},
    {SIGXCPU, "SIGXCPU: CPU time limit exceeded."},
    {SIGXFSZ, "SIGXFSZ: File size limit exceeded."},
};

void report_signal(int number) {
  FixedLine head;
  head.add("\nProgram received signal ");
  const Reported* reported = nullptr;
  for (const Reported& r : kReported) {
    if (r.number == number) reported = &r;
  }
  if (reported != nullptr) {
    head.add(reported->text);
  } else {
    head.add_decimal(static_cast<unsigned>(number));
    head.add(".");
  }
  write_stderr(head.finished());
  write_stderr("\nBacktrace for this error:\n");
  write_signal_listing();
}

extern "C" void on_fatal_signal(int number) {
  report_signal(number);
  signal(number, SIG_DFL);
  raise(number);
}

}  // namespace

void install_fatal_signal_report() {
  // A stack of its own, so that a stack overflow can still be reported.
  static constexpr std::size_t kStack = std::size_t{64} * 1024;
  static std::unique_ptr<char[]> alt_stack = std::make_unique<char[]>(kStack);
  stack_t stack{};
  stack.ss_sp = alt_stack.get();
  stack.ss_size = kStack;
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK | SA_NODEFER;
  for (const Reported& r : kReported) sigaction(r.number, &action, nullptr);
}

}  // namespace textio::detail
