// Running a program with each standard stream captured, closed or on
// /dev/null, a file-size limit set in the child, and its peak memory taken
// from the resource usage the kernel reports when it ends.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "process.hpp"

namespace testsupport {

enum class Stream {
  captured,  // standard input from the text given; output into RunResult
  closed,    // the descriptor is not open when the program starts
  null,      // /dev/null
};

struct MeasuredOptions {
  std::vector<std::string> args;  // after the program name
  std::filesystem::path cwd;
  std::string prepend_path;  // a folder put first on PATH
  std::vector<std::pair<std::string, std::string>> set_env;
  std::string input;  // standard input, when captured
  Stream in = Stream::captured;
  Stream out = Stream::captured;
  Stream err = Stream::captured;
  long long file_size_limit = -1;  // bytes; below 0: none
  int timeout_seconds = 20;
};

struct MeasuredResult : RunResult {
  long peak_kib = 0;  // the largest resident set the process had, in KiB
};

MeasuredResult run_measured(const std::string& program, const MeasuredOptions& options);

}  // namespace testsupport
