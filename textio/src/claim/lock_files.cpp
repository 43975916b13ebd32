/*
 * Builds lock file names and recognizes them: the claimed folder's device and inode in hex, then
 * each byte of the name as two lower-case hex digits, all joined by dashes. It also checks that a
 * lock folder entry still names an open file.
 */
#include "claim/lock_files.hpp"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>

namespace textio::detail {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

void add_hex(std::string& text, std::uintmax_t value) {
  // Two hex digits for each byte of uintmax_t are enough for its largest value, so to_chars always
  // has room.
  char digits[2 * sizeof value];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  text.append(digits, end);
}

bool is_hex(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string lock_file_name(const struct stat& folder, std::string_view name, bool names_ignore_case) {
  std::string text;
  add_hex(text, static_cast<std::uintmax_t>(folder.st_dev));
  text += '-';
  add_hex(text, static_cast<std::uintmax_t>(folder.st_ino));
  text += '-';
  for (const char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (names_ignore_case && byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte - 'A' + 'a');
    // The high nibble comes first: the byte 0x41 gives "41", or "61" once folded to lower case.
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

bool is_lock_file_name(std::string_view entry) {
  const std::size_t first = entry.find('-');
  if (first == std::string_view::npos) return false;
  const std::size_t second = entry.find('-', first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view name = entry.substr(second + 1);
  // The name part must have an even length because lock_file_name writes two digits for each byte.
  return is_hex(entry.substr(0, first)) && is_hex(entry.substr(first + 1, second - first - 1)) && is_hex(name) &&
         name.size() % 2 == 0;
}

int still_named(int folder, const std::string& name, int fd, bool& same) {
  struct stat held {};
  struct stat named {};
  if (fstat(fd, &held) != 0) return errno;
  // AT_SYMLINK_NOFOLLOW looks at the entry itself, not at what a symlink there points to. A
  // missing entry is no failure and only sets same to false.
  if (fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return errno;
    same = false;
    return 0;
  }
  same = held.st_dev == named.st_dev && held.st_ino == named.st_ino;
  return 0;
}

}  // namespace textio::detail
