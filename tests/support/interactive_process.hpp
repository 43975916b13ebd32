// A process driven step by step, as a person at the console would: the test
// waits until standard output or standard error shows a text, looks at the
// files, and only then types the next reply.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "process.hpp"

namespace testsupport {

class InteractiveProcess {
 public:
  // Standard input and standard error are pipes; standard output is a pipe,
  // or the file stdout_file when that is given. set_env: variables set in the
  // process's environment.
  InteractiveProcess(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& cwd,
                     const std::filesystem::path& stdout_file = {},
                     const std::vector<std::pair<std::string, std::string>>& set_env = {});
  ~InteractiveProcess();
  InteractiveProcess(const InteractiveProcess&) = delete;
  InteractiveProcess& operator=(const InteractiveProcess&) = delete;

  // Reads until standard output (or error) holds text after what earlier
  // waits consumed; false when the process ends or the seconds pass first.
  bool wait_for_out(std::string_view text, int seconds = 10) { return wait_for(out_, text, seconds); }
  bool wait_for_err(std::string_view text, int seconds = 10) { return wait_for(err_, text, seconds); }

  void send(std::string_view text);
  // Sends the signal to the process, as a key such as Ctrl-C does at a terminal.
  void send_signal(int number);
  // Closes standard input, reads everything that is left and waits for the
  // end (the process is killed after the seconds).
  RunResult finish(int seconds = 10);

 private:
  struct Stream {
    int fd = -1;
    std::string text;
    std::size_t seen = 0;  // where the next wait starts looking
  };
  bool wait_for(Stream& stream, std::string_view text, int seconds);
  bool read_some(int milliseconds);

  pid_t pid_ = -1;
  int input_ = -1;
  Stream out_;
  Stream err_;
};

}  // namespace testsupport
