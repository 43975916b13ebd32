#include "base/failure_text.hpp"

#include <cstring>

namespace colplot {

Failure line_failure(std::string_view name, long line, std::string_view what) {
  return Failure(std::string(name) + ": line " + std::to_string(line) + ": " + std::string(what));
}

Failure cannot(std::string_view name, std::string_view verb, std::string_view reason) {
  return Failure(std::string(name) + ": cannot " + std::string(verb) + ": " + std::string(reason));
}

std::string system_reason(int err) { return std::strerror(err); }

std::string shown(std::string_view text, std::size_t longest) {
  std::string quoted(text.substr(0, longest));
  for (char& c : quoted) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return "'" + quoted + (text.size() > longest ? "...'" : "'");
}

}  // namespace colplot
