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

}  // namespace

MeasuredResult run_measured(const std::string& program, const MeasuredOptions& options) {
  // The captured streams and the driver's report go through files of a
  // folder of their own, so that the program's folder holds only what it
  // made.
  TempDir streams;
  const auto in_path = streams / "in";
  const auto out_path = streams / "out";
  const auto err_path = streams / "err";
  const auto report_path = streams / "report";
  write_file(in_path, options.input);

  // The peak_memory driver starts the program and reports how it ended.
  const std::string driver = DRIVER_peak_memory;
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    setpgid(0, 0);  // a group of its own, so that a deadline ends the program too
    place(options.in, 0, in_path);
    place(options.out, 1, out_path);
    place(options.err, 2, err_path);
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
    std::vector<char*> argv{const_cast<char*>(driver.c_str()), const_cast<char*>(report_path.c_str()),
                            const_cast<char*>(program.c_str())};
    for (const auto& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(driver.c_str(), argv.data());
    _exit(127);
  }

  MeasuredResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid");
    if (std::chrono::steady_clock::now() >= deadline) {
      result.timed_out = true;
      kill(-pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    poll(nullptr, 0, 5);
  }
  std::istringstream report(read_file(report_path));
  int signal_number = -1;
  if (report >> result.exit_code >> signal_number >> result.peak_kib) {
    result.term_signal = signal_number > 0 ? signal_number : 0;
  } else {
    result.exit_code = -1;
  }
  if (options.out == Stream::captured) result.out = read_file(out_path);
  if (options.err == Stream::captured) result.err = read_file(err_path);
  return result;
}

}  // namespace testsupport
