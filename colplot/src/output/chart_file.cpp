/*
 * Writes the chart to a temporary file from mkstemp in the chart's folder and renames it over the
 * chart's name in commit. A file-scope name and flag tell a signal handler which file to unlink on
 * SIGINT, SIGTERM or SIGHUP; watch sets them and unwatch clears them. A ChartFile destroyed before
 * commit removes its temporary file.
 */
#include "output/chart_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/failure_text.hpp"
#include "chart/chart_names.hpp"

namespace colplot {
namespace {

// The temporary file's name, for the signal handler, which may only make
// async-signal-safe calls.
std::array<char, 4096> g_pending_name{};
volatile std::sig_atomic_t g_pending = 0;

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Restoring the default action and raising the signal again ends the process as that signal would
// have.
extern "C" void remove_pending_and_die(int signal_number) {
  if (g_pending != 0) ::unlink(g_pending_name.data());
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void watch(const std::string& name) {
  if (name.size() >= g_pending_name.size()) return;
  std::memcpy(g_pending_name.data(), name.c_str(), name.size() + 1);
  g_pending = 1;
  for (const int s : kCleanupSignals) std::signal(s, remove_pending_and_die);
}

void unwatch() { g_pending = 0; }

// umask can be read only by setting it, so it is set to 0 and put straight back.
mode_t current_umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

ChartFile::ChartFile(std::string path) : path_(std::move(path)) {
  std::string pattern = folder_of(path_) + "/.colplot-XXXXXX";
  // Blocks the cleanup signals until the name is known to the handler.
  // sigprocmask() assumes one thread, as colplot has.
  sigset_t block;
  sigset_t previous;
  sigemptyset(&block);
  for (const int s : kCleanupSignals) sigaddset(&block, s);
  sigprocmask(SIG_BLOCK, &block, &previous);
  fd_ = ::mkstemp(pattern.data());
  const int err = errno;
  if (fd_ >= 0) {
    temporary_ = pattern;
    watch(temporary_);
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (fd_ < 0) fail("create the chart", err);
  if (::fchmod(fd_, 0666 & ~current_umask()) != 0) fail("create the chart", errno);
}

ChartFile::~ChartFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    unwatch();
  }
}

void ChartFile::fail(std::string_view verb, int err) { throw cannot(path_, verb, system_reason(err)); }

void ChartFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd_, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      fail("write the chart", errno);
    }
    // write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void ChartFile::commit() {
  // fd_ becomes -1 first so the destructor never closes it twice; if rename fails, temporary_ is
  // still set and the destructor unlinks the file.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) fail("write the chart", errno);
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) fail("write the chart", errno);
  temporary_.clear();
  unwatch();
}

}  // namespace colplot
