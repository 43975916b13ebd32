// Running a program as a real process for end-to-end tests: arguments,
// standard input from a string, a working folder, environment changes, and a
// deadline after which the child is killed.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct RunOptions {
  std::vector<std::string> args;  // after the program name
  std::string input;              // written to standard input, then closed
  std::filesystem::path cwd;      // empty: the current folder
  std::vector<std::pair<std::string, std::string>> set_env;
  std::vector<std::string> unset_env;
  std::string prepend_path;           // a folder put first on PATH
  std::filesystem::path stdout_file;  // non-empty: standard output goes to this file
  int timeout_seconds = 20;
};

struct RunResult {
  int exit_code = -1;   // when the process exited
  int term_signal = 0;  // when a signal ended it
  bool timed_out = false;
  std::string out;
  std::string err;
};

RunResult run_process(const std::string& program, const RunOptions& options);

// A fresh folder under the system's temporary folder, removed with its
// content when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);
// Writes an executable shell script.
void write_script(const std::filesystem::path& path, const std::string& content);

}  // namespace testsupport
