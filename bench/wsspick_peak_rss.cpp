// Runs a command and prints its peak resident memory in kilobytes, from the
// rusage of the finished child: the stand-in for `/usr/bin/time -v` where
// that is missing. Standard input and output pass through to the command.
//
//   wsspick_peak_rss COMMAND [ARG...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: wsspick_peak_rss COMMAND [ARG...]\n", stderr);
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) return 2;
  std::fprintf(stderr, "Maximum resident set size (kbytes): %ld\n", usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
