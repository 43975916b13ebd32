/*
 * Runs a program on a pseudo-terminal, collecting everything the terminal shows into screen_ and,
 * with stderr_apart, standard error from a pipe into err_text_. The constructor forks the child
 * through fork_on_terminal; then wait_for, type and send_signal drive the dialogue, and finish
 * reaps the child and hands over both texts. read_some is the only reader: it closes each source
 * that ends and sets its descriptor to -1, which is how wait_for and finish learn that output is
 * over. kill_now and the destructor kill the child; finish sets pid_ to -1 so the destructor does
 * not kill or wait again.
 */
#include "pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "linux_only.hpp"

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, so poll is never handed -1, which would wait without end; 999.6 ms left gives
// 999.
int milliseconds_until(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

PtySession::PtySession(const std::string& program, const PtyOptions& options) {
  int err_pipe[2] = {-1, -1};
  // The pipe is made before the fork so both processes hold it; the child keeps only its write
  // end, as descriptor 2.
  if (options.stderr_apart && pipe(err_pipe) != 0) throw std::runtime_error("pipe");
  pid_ = fork_on_terminal(&master_);
  if (pid_ < 0) throw std::runtime_error("forkpty");
  if (pid_ == 0) {
    if (options.stderr_apart) {
      dup2(err_pipe[1], 2);
      close(err_pipe[0]);
      close(err_pipe[1]);
    }
    // Exit status 127 marks a failed chdir or execv, as in run_process.
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(127);
    if (!options.prepend_path.empty()) {
      const char* old = getenv("PATH");
      std::string path = options.prepend_path + ":" + (old != nullptr ? old : "/usr/bin:/bin");
      setenv("PATH", path.c_str(), 1);
    }
    // No core files from the fatal signals; no disposition inherited from the test.
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    signal(SIGPIPE, SIG_DFL);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  if (options.stderr_apart) {
    close(err_pipe[1]);
    // Holding only the read end, the parent sees end of file once the child and its descendants
    // close standard error.
    err_ = err_pipe[0];
  }
}

PtySession::~PtySession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    // Reaps the child so no zombie is left; after finish pid_ is -1 and this is skipped.
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {master_, err_}) {
    if (fd >= 0) close(fd);
  }
}

bool PtySession::read_some(int milliseconds) {
  pollfd fds[2];
  nfds_t n = 0;
  for (int fd : {master_, err_}) {
    if (fd >= 0) fds[n++] = {fd, POLLIN, 0};
  }
  // With both sources closed there is nothing to wait on, and false tells the callers that output
  // is over.
  if (n == 0) return false;
  int r = poll(fds, n, milliseconds);
  // An interrupted poll counts as a try that read nothing; any other failure returns false, which
  // makes wait_for kill the program.
  if (r < 0) return errno == EINTR;
  if (r == 0) return true;  // nothing yet
  for (nfds_t i = 0; i < n; ++i) {
    if (fds[i].revents == 0) continue;
    const bool terminal = fds[i].fd == master_;
    char buffer[4096];
    ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
    if (got > 0) {
      (terminal ? screen_ : err_text_).append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      // The terminal gives EIO once every process has let go of it.
      close(fds[i].fd);
      (terminal ? master_ : err_) = -1;
    }
  }
  return true;
}

void PtySession::kill_now() {
  // killed_ lets finish report a kill made in wait_for as a time-out.
  if (pid_ > 0 && !killed_) kill(pid_, SIGKILL);
  killed_ = true;
}

bool PtySession::wait_for(std::string_view text) {
  const auto deadline = Clock::now() + std::chrono::seconds(kDeadlineSeconds);
  for (;;) {
    // The search starts at seen_, so text an earlier wait matched is not found again: after "> "
    // matched at 10, seen_ is 12 and the next "> " must come later.
    std::size_t at = screen_.find(text, seen_);
    if (at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    // Once the terminal is closed nothing more can arrive; the program is not killed on this path.
    if (master_ < 0) return false;
    const int left = milliseconds_until(deadline);
    if (left == 0 || !read_some(left)) {
      kill_now();
      return false;
    }
  }
}

void PtySession::type(std::string_view text) {
  while (!text.empty() && master_ >= 0) {
    // Typing after the terminal has closed does nothing, since master_ is then -1.
    ssize_t n = write(master_, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("typing at the terminal");
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PtySession::send_signal(int number) {
  if (pid_ > 0) kill(pid_, number);
}

RunResult PtySession::finish() {
  RunResult result;
  const auto deadline = Clock::now() + std::chrono::seconds(kDeadlineSeconds);
  int status = 0;
  bool ended = false;
  // Reading goes on while waiting, so that a full terminal never holds the
  // program up; the result is taken once it has ended and both outputs are
  // drained.
  while (!ended || master_ >= 0 || err_ >= 0) {
    if (milliseconds_until(deadline) == 0) {
      result.timed_out = true;
      kill_now();
      // Blocks until the killed child is reaped, so status holds its SIGKILL.
      if (!ended) waitpid(pid_, &status, 0);
      break;
    }
    // Each read waits at most 20 ms, so waitpid is checked between reads.
    if (!read_some(std::min(milliseconds_until(deadline), 20))) poll(nullptr, 0, 5);  // both drained: wait a little
    // With WNOHANG a running child gives 0, and ended stays false.
    if (!ended) ended = waitpid(pid_, &status, WNOHANG) == pid_;
  }
  pid_ = -1;
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.term_signal = WTERMSIG(status);
  // killed_ also covers a kill from an earlier failed wait_for.
  result.timed_out = result.timed_out || killed_;
  result.out = screen_;
  result.err = err_text_;
  return result;
}

std::vector<std::string> screen_lines(const std::string& screen) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < screen.size()) {
    // Only CR LF ends a line; a lone LF stays inside it. "a\r\nb" gives "a" and "b"; "a\r\n" gives
    // only "a".
    std::size_t end = screen.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(screen.substr(start));
      break;
    }
    lines.push_back(screen.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace testsupport
