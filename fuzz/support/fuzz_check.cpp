/*
 * Reports a broken check on standard error and aborts, and renders bytes for those reports.
 */
#include "fuzz_check.hpp"

#include <cstdlib>
#include <iostream>

namespace fuzz {

void fail_check(std::string_view what, std::string_view detail, const char* file, int line) {
  std::cerr << file << ':' << line << ": check failed: " << what << '\n';
  if (!detail.empty()) std::cerr << "  " << detail << '\n';
  std::cerr.flush();
  std::abort();
}

std::string shown(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Backslash and quote are escaped too, so the quoted text stays unambiguous: a quote byte
    // shows as \x22.
    if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '"') {
      text += c;
    } else {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xf];
    }
  }
  return text + "\"";
}

}  // namespace fuzz
