/*
 * Answers a lone --help, -h or --version argument by writing the matching ProgramInfo text:
 * answer_info_request checks the argument count, info_request classifies the argument, and answer
 * writes the text and chooses the exit status.
 */
#include "cli/info_request.hpp"

#include <cstdio>
#include <string>

namespace cli {

std::optional<InfoRequest> info_request(std::string_view argument) {
  if (argument == "--help" || argument == "-h") return InfoRequest::usage;
  if (argument == "--version") return InfoRequest::version;
  return std::nullopt;
}

int answer(InfoRequest request, const ProgramInfo& info) {
  const std::string_view text = request == InfoRequest::usage ? info.usage : info.version;
  // A short write and a failed flush both count as failure, so output lost at the flush still
  // gives status 2.
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
  const std::string message = std::string(info.name) + ": cannot write to standard output\n";
  std::fputs(message.c_str(), stderr);
  return 2;
}

std::optional<int> answer_info_request(int argc, char** argv, const ProgramInfo& info) {
  if (argc != 2) return std::nullopt;
  const std::optional<InfoRequest> request = info_request(argv[1]);
  if (!request) return std::nullopt;
  return answer(*request, info);
}

}  // namespace cli
