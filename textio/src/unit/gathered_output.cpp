// Gathered output: a regular file opened by name, shared with no other
// connection, hands the system what the stream rules have written out in
// pieces of up to kGathered bytes; every point where the file can be seen
// from outside writes the due bytes first. A signal handler may write them
// too, so every change to what is due or written, other than adding due
// bytes, is made with signals blocked.
#include "unit/gathered_output.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "diagnostics/write_stderr.hpp"
#include "unit/stream.hpp"
#include "unit/uninitialised_buffer.hpp"

namespace textio::detail {
namespace {

// A signal handler may only touch atomics that need no lock.
static_assert(std::atomic<std::size_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);

// A unit beyond the last slot keeps the plain stream rules.
constexpr std::size_t kSlots = 32;
Gathering slots[kSlots];
std::atomic<bool> in_use[kSlots];
std::atomic<std::size_t> gathering_units{0};

// sigprocmask() assumes one thread, as the programs have: in a process with
// several its effect is unspecified.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// Writes the slot's due bytes not yet written; signals are held. Returns the
// failure's errno, or 0. After a failure the due bytes count as written.
int write_slot(Gathering& g) {
  const std::size_t due = g.due.load(std::memory_order_acquire);
  const std::size_t written = g.written.load(std::memory_order_relaxed);
  const int error = write_fully(g.fd, g.bytes + written, due - written);
  g.written.store(due, std::memory_order_relaxed);
  return error;
}

}  // namespace

void start_output(Unit& unit) {
  std::size_t slot = 0;
  if (unit.may_gather) {
    while (slot < kSlots && in_use[slot].load(std::memory_order_relaxed)) ++slot;
  }
  if (!unit.may_gather || slot == kSlots) {
    unit.out.capacity = kStreamBuffer;
    unit.out.bytes = uninitialised_buffer(kStreamBuffer);
    return;
  }
  unit.out.capacity = kGathered + kStreamBuffer;
  unit.out.bytes = uninitialised_buffer(unit.out.capacity);
  Gathering& g = slots[slot];
  g.unit = &unit;
  g.fd = unit.fd;
  g.bytes = unit.out.bytes.get();
  g.due.store(0, std::memory_order_relaxed);
  g.written.store(0, std::memory_order_relaxed);
  g.failure.store(0, std::memory_order_relaxed);
  in_use[slot].store(true, std::memory_order_release);
  unit.gathering = &g;
  ++gathering_units;
}

void write_due(Unit& unit) {
  Gathering* g = unit.gathering;
  if (g == nullptr) return;
  // Nothing due and no failure to report: nothing to write or to move.
  if (g->due.load(std::memory_order_relaxed) == 0 && g->failure.load(std::memory_order_relaxed) == 0) return;
  int error = 0;
  {
    SignalsHeld held;
    error = write_slot(*g);
    if (error == 0) error = g->failure.exchange(0, std::memory_order_relaxed);
    if (error != 0) unit.out.used = 0;  // after a failure nothing more of it is written
    const std::size_t due = error != 0 ? unit.out.held : g->due.load(std::memory_order_relaxed);
    const std::size_t keep = unit.out.held - due;
    if (keep > 0) std::memmove(unit.out.bytes.get(), unit.out.bytes.get() + due, keep);
    unit.out.held = keep;
    g->due.store(0, std::memory_order_relaxed);
    g->written.store(0, std::memory_order_relaxed);
  }
  if (error != 0) io_failure(unit, error, StatementAccess::write);
}

void write_out_due() {
  if (gathering_units == 0) return;
  for (auto& unit : all_units()) write_due(*unit);
}

void write_due_for_stderr() {
  if (gathering_units.load(std::memory_order_relaxed) == 0) return;
  SignalsHeld held;
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (!in_use[i].load(std::memory_order_acquire)) continue;
    const int error = write_slot(slots[i]);
    if (error != 0) slots[i].failure.store(error, std::memory_order_relaxed);
  }
}

void release_gathering_slot(Unit& unit) {
  Gathering* g = unit.gathering;
  if (g == nullptr) return;
  {
    SignalsHeld held;
    in_use[static_cast<std::size_t>(g - slots)].store(false, std::memory_order_release);
    unit.gathering = nullptr;
  }
  --gathering_units;
}

void switch_to_plain_stream(Unit& unit) {
  if (unit.gathering == nullptr) return;
  write_due(unit);
  release_gathering_slot(unit);
  // What remains is the stream buffer's content: it moves to a buffer of
  // the plain rules' size.
  auto plain = uninitialised_buffer(kStreamBuffer);
  if (unit.out.held > 0) std::memcpy(plain.get(), unit.out.bytes.get(), unit.out.held);
  unit.out.bytes = std::move(plain);
  unit.out.capacity = kStreamBuffer;
}

}  // namespace textio::detail
