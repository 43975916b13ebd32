// Keeps making lock files that no run holds and sweeping them, beside runs
// that claim their working files:
//   claim_sweeper LOCK_FOLDER NAME...
// Until a file named "stop" appears in its folder, it takes a claim of its
// own in its folder and lets go of it, which sweeps the lock folder, and
// then makes each missing LOCK_FOLDER/NAME (an empty file, held by no one).
// A last claim sweeps what it made. It prints how many rounds it made and how
// many files it made, each one after the first of its name made because the
// one before had been swept.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "textio/working_files.hpp"

namespace {

void claim_and_let_go() {
  textio::claim_working_files({"claim_sweeper.lock"}, "('claim_sweeper waits')");
  textio::detail::release_working_files();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 125;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) files.push_back(std::string(argv[1]) + "/" + argv[i]);
  long rounds = 0;
  long made = 0;
  // The first claim makes the lock folder.
  for (claim_and_let_go(); access("stop", F_OK) != 0; claim_and_let_go()) {
    for (const std::string& file : files) {
      const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        close(fd);
        ++made;
      } else if (errno != EEXIST) {
        return 125;
      }
    }
    ++rounds;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::printf("%ld rounds, %ld made\n", rounds, made);
  return 0;
}
