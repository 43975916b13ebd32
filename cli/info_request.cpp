#include "cli/info_request.hpp"

#include <cstdio>
#include <string>

namespace cli {

std::optional<int> answer_info_request(int argc, char** argv, const ProgramInfo& info) {
  const std::string_view only = argc == 2 ? argv[1] : "";
  const std::string_view text = only == "--help" || only == "-h" ? info.usage
                                : only == "--version"              ? info.version
                                                                   : "";
  if (text.empty()) return std::nullopt;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
  const std::string message = std::string(info.name) + ": cannot write to standard output\n";
  std::fputs(message.c_str(), stderr);
  return 2;
}

}  // namespace cli
