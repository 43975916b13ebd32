/*
 * Quotes up to 80 bytes of a field, writing each byte outside printable ASCII as \xHH, and appends
 * the full length when the field is cut.
 */
#include "visible_text.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

std::string visible_text(std::string_view text) {
  constexpr std::size_t kShown = 80;  // long fields are cut in messages
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The backslash is escaped too, so a literal \x in the field cannot pass for an escape.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += static_cast<char>(byte);
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    }
  }
  shown += "\"";
  if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " characters)";
  return shown;
}

}  // namespace testsupport
