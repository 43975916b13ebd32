/*
 * Turns a name into one shell word. The system path is used as it is when every character is
 * plain; otherwise it is wrapped in single quotes.
 */
#include "colmerge/shell_name.hpp"

#include <string_view>

#include "textio/files.hpp"

namespace colmerge {
namespace {

constexpr bool is_plain(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '/' || c == '+' || c == '-';
}

bool needs_quotes(std::string_view name) {
  // An empty name gets quotes so that it still stands as a word.
  if (name.empty()) return true;
  for (char c : name) {
    if (!is_plain(c)) return true;
  }
  return false;
}

}  // namespace

ShellName shell_name(const Name& name) {
  const std::string_view text = textio::system_path(name);
  ShellName word;
  if (!needs_quotes(text)) {
    word.assign(text);
    return word;
  }
  std::size_t at = 0;
  auto put = [&](std::string_view piece) {
    for (char c : piece) word[at++] = c;
  };
  put("'");
  for (char c : text) {
    if (c == '\'') {
      // Closes the quote, writes an escaped quote and reopens it, so it's becomes 'it'\''s'.
      put("'\\''");
    } else {
      word[at++] = c;
    }
  }
  put("'");
  return word;
}

}  // namespace colmerge
