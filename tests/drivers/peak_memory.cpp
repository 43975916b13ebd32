// Runs a program and reports how it ended and the most memory it held:
//   peak_memory REPORT PROGRAM [ARGUMENT...]
// The program inherits everything from this process: standard streams (open
// or closed), folder, environment and limits. When it has ended, the file
// REPORT gets one line, "EXIT SIGNAL PEAK_KIB", with -1 for EXIT or SIGNAL
// when it does not apply.
//
// The figure must be the program's own. The kernel counts a process's peak
// across an exec, from the fork on, so a program forked straight from a
// large test process would carry the test's pages in it; forked from this
// small process it starts from little.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) return 125;
  pid_t pid = fork();
  if (pid < 0) return 125;
  if (pid == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) return 125;
  }
  const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : -1;
  const std::string line =
      std::to_string(exit_status) + " " + std::to_string(signal) + " " + std::to_string(usage.ru_maxrss) + "\n";
  int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return 125;
  const bool whole = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  close(fd);
  return whole ? 0 : 125;
}
