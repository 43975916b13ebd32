#include "measured_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace testsupport {
namespace {

// Puts the stream on descriptor fd in the child: the file at path when
// captured, /dev/null, or nothing.
void place(Stream stream, int fd, const std::filesystem::path& path) {
  if (stream == Stream::closed) {
    close(fd);
    return;
  }
  const bool input = fd == 0;
  const char* name = stream == Stream::null ? "/dev/null" : path.c_str();
  int opened = input ? open(name, O_RDONLY) : open(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (opened < 0) _exit(127);
  dup2(opened, fd);
  close(opened);
}

// The files of the captured streams and of the driver's report.
struct StreamFiles {
  std::filesystem::path in;
  std::filesystem::path out;
  std::filesystem::path err;
  std::filesystem::path report;
};

// In the child: its own process group, so that a deadline ends the program
// too; its streams, folder, environment and limits as the options ask;
// then the peak_memory driver, which starts the program and reports how it
// ended.
[[noreturn]] void exec_driver(const std::string& program, const MeasuredOptions& options, const StreamFiles& files) {
  const char* driver = DRIVER_peak_memory;
  setpgid(0, 0);
  place(options.in, 0, files.in);
  place(options.out, 1, files.out);
  place(options.err, 2, files.err);
  if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(127);
  for (const auto& [name, value] : options.set_env) setenv(name.c_str(), value.c_str(), 1);
  if (!options.prepend_path.empty()) {
    const char* old = getenv("PATH");
    std::string path = options.prepend_path + ":" + (old != nullptr ? old : "/usr/bin:/bin");
    setenv("PATH", path.c_str(), 1);
  }
  if (options.file_size_limit >= 0) {
    const auto bytes = static_cast<rlim_t>(options.file_size_limit);
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  signal(SIGPIPE, SIG_DFL);
  signal(SIGXFSZ, SIG_DFL);
  std::vector<char*> argv{const_cast<char*>(driver), const_cast<char*>(files.report.c_str()),
                          const_cast<char*>(program.c_str())};
  for (const auto& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(driver, argv.data());
  _exit(127);
}

// Waits for the driver; at the deadline its whole group is killed. Says
// whether it ended in time.
bool ended_in_time(pid_t pid, int timeout_seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid");
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(-pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return false;
    }
    poll(nullptr, 0, 5);
  }
}

}  // namespace

MeasuredResult run_measured(const std::string& program, const MeasuredOptions& options) {
  // The captured streams and the driver's report go through files of a
  // folder of their own, so that the program's folder holds only what it
  // made.
  TempDir streams;
  const StreamFiles files{streams / "in", streams / "out", streams / "err", streams / "report"};
  write_file(files.in, options.input);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) exec_driver(program, options, files);

  MeasuredResult result;
  result.timed_out = !ended_in_time(pid, options.timeout_seconds);
  std::istringstream report(read_file(files.report));
  int signal_number = -1;
  if (report >> result.exit_code >> signal_number >> result.peak_kib) {
    result.term_signal = signal_number > 0 ? signal_number : 0;
  } else {
    result.exit_code = -1;
  }
  if (options.out == Stream::captured) result.out = read_file(files.out);
  if (options.err == Stream::captured) result.err = read_file(files.err);
  return result;
}

}  // namespace testsupport
