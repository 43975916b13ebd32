/*
 * Runs a child with its standard streams on pipes, so a test can interleave writes and reads. The
 * constructor forks and executes the program, keeping the write end of its input and the read ends
 * of its output and error. wait_for scans the collected text and calls read_some, which polls both
 * read ends and appends whatever arrives, until it finds a match or reaches a deadline. finish
 * closes the input, drains both streams, reaps the child and returns what was collected; the
 * destructor kills and reaps a child that finish did not.
 */
#include "interactive_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace testsupport {

InteractiveProcess::InteractiveProcess(const std::string& program, const std::vector<std::string>& args,
                                       const std::filesystem::path& cwd, const std::filesystem::path& stdout_file,
                                       const std::vector<std::pair<std::string, std::string>>& set_env) {
  int in[2];
  int out[2];
  int err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    // In the child, the pipe ends become descriptors 0, 1 and 2; every original end is closed
    // afterwards, because a stray write end left open would keep the parent from ever seeing end
    // of file.
    dup2(in[0], 0);
    if (stdout_file.empty()) {
      dup2(out[1], 1);
    } else {
      int fd = open(stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      dup2(fd, 1);
      close(fd);
    }
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    // Exit status 127 reports a failed chdir or exec; execv does not search PATH, so program must
    // be a path.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    for (const auto& [name, value] : set_env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent closes the child's ends for the same reason, so that end of file on out and err
  // means the child has closed them.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  input_ = in[1];
  out_.fd = out[0];
  err_.fd = err[0];
  // With SIGPIPE ignored, a write to a child that has exited fails with an error, which send turns
  // into an exception, instead of ending the test process.
  signal(SIGPIPE, SIG_IGN);
}

InteractiveProcess::~InteractiveProcess() {
  // pid_ is still positive only when finish was not called.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {input_, out_.fd, err_.fd}) {
    if (fd >= 0) close(fd);
  }
}

bool InteractiveProcess::read_some(int milliseconds) {
  pollfd fds[2];
  nfds_t n = 0;
  for (Stream* s : {&out_, &err_}) {
    if (s->fd >= 0) fds[n++] = {s->fd, POLLIN, 0};
  }
  if (n == 0) return false;
  int r = poll(fds, n, milliseconds);
  // An interrupted wait and a timeout both return true so that the caller retries; only a poll
  // error or having both streams closed returns false.
  if (r < 0 && errno == EINTR) return true;
  if (r <= 0) return r == 0;
  for (nfds_t i = 0; i < n; ++i) {
    if (fds[i].revents == 0) continue;
    Stream& s = fds[i].fd == out_.fd ? out_ : err_;
    char buffer[65536];
    ssize_t got = read(s.fd, buffer, sizeof buffer);
    if (got > 0) {
      s.text.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      close(s.fd);
      s.fd = -1;
    }
  }
  return true;
}

bool InteractiveProcess::wait_for(Stream& stream, std::string_view text, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    std::size_t at = stream.text.find(text, stream.seen);
    if (at != std::string::npos) {
      // Moving seen past the match means that a prompt shown twice needs two waits, each consuming
      // one occurrence.
      stream.seen = at + text.size();
      return true;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return false;
  }
}

void InteractiveProcess::send(std::string_view text) {
  while (!text.empty()) {
    // write may take only part of the text, so the loop sends the rest.
    ssize_t n = write(input_, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("writing to the process's standard input");
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void InteractiveProcess::send_signal(int number) { kill(pid_, number); }

RunResult InteractiveProcess::finish(int seconds) {
  // Closing the input gives the child end of file, which lets a program that reads replies finish.
  if (input_ >= 0) close(input_);
  input_ = -1;
  RunResult result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (out_.fd >= 0 || err_.fd >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      kill(pid_, SIGKILL);
      break;
    }
    read_some(static_cast<int>(left.count()));
  }
  int status = 0;
  // The wait is retried when a signal interrupts waitpid; exit_code and term_signal are each set
  // only for the matching way of ending.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.term_signal = WTERMSIG(status);
  result.out = out_.text;
  result.err = err_.text;
  return result;
}

}  // namespace testsupport
