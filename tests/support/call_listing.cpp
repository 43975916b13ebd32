/*
 * Splits the call listing of a fatal report into lines, and tells whether text names a file by its
 * absolute path.
 */
#include "call_listing.hpp"

#include <cstring>

namespace testsupport {

std::vector<std::string> listing_lines(const std::string& err, const std::string& heading) {
  std::vector<std::string> lines;
  std::size_t at = err.find(heading);
  if (at == std::string::npos) return lines;
  at += heading.size();
  while (at < err.size()) {
    std::size_t end = err.find('\n', at);
    if (end == std::string::npos) end = err.size();
    lines.push_back(err.substr(at, end - at));
    // After a final line feed, at equals err.size(), so no empty last line is added.
    at = end + 1;
  }
  return lines;
}

bool holds_absolute_path(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '/') continue;
    // The '\0' test is needed because strchr would match the string's own terminator.
    if (i == 0 || (text[i - 1] != '\0' && std::strchr("\n ([='\"", text[i - 1]) != nullptr)) return true;
  }
  return false;
}

}  // namespace testsupport
