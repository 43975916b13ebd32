// colplot run by the chart tests in a folder of their own, 40 seconds at
// most (the PDF and PNG renderings included).
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "process.hpp"

namespace testsupport {

inline RunResult colplot_in(const std::filesystem::path& cwd, std::vector<std::string> args) {
  RunOptions options;
  options.args = std::move(args);
  options.cwd = cwd;
  options.timeout_seconds = 40;
  return run_process(PROGRAM_colplot, options);
}

}  // namespace testsupport
