/*
 * Starts a program as a child process wired to three pipes, feeds it its input and gathers its
 * output and error under a deadline, then reaps it into a RunResult. run_process makes the pipes
 * and forks; the child rewires its descriptors and execs, while the parent closes the child's ends
 * and lets an Exchange poll the rest until both outputs reach end of file or the deadline kills
 * the child. Only after the Exchange has closed its descriptors does the parent wait for the exit
 * status. TempDir, read_file, write_file and write_script are the file helpers the tests use
 * around these runs.
 */
#include "process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

// The child's standard input, output and error; each pipe's [0] end reads.
struct Pipes {
  int in[2];
  int out[2];
  int err[2];
};

// In the child: the pipes (or the output file) as its standard streams, the
// folder and environment the options ask for, then the program.
[[noreturn]] void exec_child(const std::string& program, const RunOptions& options, const Pipes& p) {
  // Standard input always comes from the pipe; with stdout_file set, the out pipe's write end is
  // only closed below, so the parent reads end of file on it at once.
  dup2(p.in[0], 0);
  if (!options.stdout_file.empty()) {
    int fd = open(options.stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(fd, 1);
    close(fd);
  } else {
    dup2(p.out[1], 1);
  }
  dup2(p.err[1], 2);
  // All six pipe ends are closed after the dup2 calls, leaving only descriptors 0, 1 and 2; a
  // spare write end here would keep the parent from ever seeing end of file.
  for (int fd : {p.in[0], p.in[1], p.out[0], p.out[1], p.err[0], p.err[1]}) close(fd);
  if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(127);
  // Removals run before the settings, so a name in both lists ends up set.
  for (const auto& name : options.unset_env) unsetenv(name.c_str());
  for (const auto& [name, value] : options.set_env) setenv(name.c_str(), value.c_str(), 1);
  if (!options.prepend_path.empty()) {
    const char* old = getenv("PATH");
    std::string path = options.prepend_path + ":" + (old != nullptr ? old : "/usr/bin:/bin");
    setenv("PATH", path.c_str(), 1);
  }
  // An ignored SIGPIPE survives execv, and an earlier run_process leaves the test process ignoring
  // it, so the child gets the default action back.
  signal(SIGPIPE, SIG_DFL);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // Reached only when execv fails; the parent then reports exit status 127.
  _exit(127);
}

// The parent's side of the exchange: the input written as the child takes
// it, its output and error read until both end or the time runs out.
class Exchange {
 public:
  Exchange(const Pipes& p, const std::string& input) : in_(p.in[1]), out_(p.out[0]), err_(p.err[0]), input_(input) {
    // Non-blocking writes let write_input hand over only what the pipe can take and go back to
    // poll instead of stalling while the child's output backs up.
    fcntl(in_, F_SETFL, O_NONBLOCK);
    // With no input the pipe closes at once, so the child's first read sees end of file.
    if (input_.empty()) close_input();
  }
  ~Exchange() {
    if (in_ >= 0) close(in_);
    close(out_);
    close(err_);
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  // Ends when output and error are closed, or kills the child at the
  // deadline and says so.
  bool run_until(std::chrono::steady_clock::time_point deadline, pid_t pid, RunResult& result) {
    // The loop ends on output and error alone; input still unwritten when both close is dropped
    // when the destructor closes the pipe.
    while (out_open_ || err_open_) {
      pollfd fds[3];
      int n = 0;
      if (out_open_) fds[n++] = {out_, POLLIN, 0};
      if (err_open_) fds[n++] = {err_, POLLIN, 0};
      if (in_ >= 0) fds[n++] = {in_, POLLOUT, 0};
      // Rounded down to whole milliseconds: 1.9 ms left gives 1, 0.4 ms gives 0 and the kill
      // below.
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        // Only the child is killed here; run_process reaps it afterwards with waitpid.
        kill(pid, SIGKILL);
        return false;
      }
      int r = poll(fds, static_cast<nfds_t>(n), static_cast<int>(left.count()));
      if (r < 0 && errno == EINTR) continue;
      for (int i = 0; i < n; ++i) {
        if (fds[i].revents == 0) continue;
        // POLLHUP or POLLERR on the input pipe also lands here; the write then fails with EPIPE,
        // since SIGPIPE is ignored, and the input counts as done.
        if (fds[i].fd == in_) {
          write_input();
        } else {
          read_from(fds[i].fd, result);
        }
      }
    }
    return true;
  }

 private:
  void close_input() {
    close(in_);
    in_ = -1;
  }

  void write_input() {
    ssize_t w = write(in_, input_.data() + written_, input_.size() - written_);
    if (w > 0) written_ += static_cast<std::size_t>(w);
    // Any error other than EAGAIN, such as EPIPE after the child closed its input, marks the rest
    // as written so the pipe gets closed.
    if (w < 0 && errno != EAGAIN) written_ = input_.size();
    if (written_ == input_.size()) close_input();
  }

  void read_from(int fd, RunResult& result) {
    char buf[65536];
    ssize_t got = read(fd, buf, sizeof buf);
    // End of file, or any error but EINTR, stops polling that stream.
    if (got <= 0) {
      if (got < 0 && errno == EINTR) return;
      (fd == out_ ? out_open_ : err_open_) = false;
      return;
    }
    (fd == out_ ? result.out : result.err).append(buf, static_cast<std::size_t>(got));
  }

  int in_;
  int out_;
  int err_;
  // Refers to the caller's string, which must outlive the Exchange; run_process keeps
  // options.input alive for the whole exchange.
  const std::string& input_;
  std::size_t written_ = 0;
  bool out_open_ = true;
  bool err_open_ = true;
};

}  // namespace

RunResult run_process(const std::string& program, const RunOptions& options) {
  Pipes p{};
  if (pipe(p.in) != 0 || pipe(p.out) != 0 || pipe(p.err) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) exec_child(program, options, p);
  close(p.in[0]);
  close(p.out[1]);
  close(p.err[1]);
  RunResult result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  // With SIGPIPE ignored, writing to a child that closed its input gives EPIPE instead of ending
  // the test process.
  signal(SIGPIPE, SIG_IGN);
  {
    // The block makes the Exchange close every parent descriptor before the wait below.
    Exchange exchange(p, options.input);
    result.timed_out = !exchange.run_until(deadline, pid, result);
  }
  int status = 0;
  // Retries after EINTR; a child killed at the deadline is reaped here too, giving term_signal 9.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // When neither macro holds, exit_code stays -1 and term_signal 0.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.term_signal = WTERMSIG(status);
  return result;
}

TempDir::TempDir() {
  // mkdtemp replaces the six X characters in place, so the buffer becomes the new folder's name.
  std::string pattern = (std::filesystem::temp_directory_path() / "textio-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Folders a test made unwritable must become writable again to be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Links to folders are passed over, so permissions outside the temporary folder are left
    // alone.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ec);
    }
  }
  // The top folder is handled apart, since the iterator yields only entries below it.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  // Every error lands in ec, so the destructor never throws.
  std::filesystem::remove_all(path_, ec);
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A missing file gives an empty string.
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

void write_script(const std::filesystem::path& path, const std::string& content) {
  write_file(path, content);
  // Replaces all bits: read, write and run for the owner, read and run for group and others
  // (0755).
  std::filesystem::permissions(path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec);
}

}  // namespace testsupport
