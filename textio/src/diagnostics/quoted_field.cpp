// How the locus line shows a field that could not be converted: cut to its
// first bytes, then made safe to print on a terminal and unambiguous to read.
#include "diagnostics/quoted_field.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace textio::detail {
namespace {

constexpr std::size_t kShownBytes = 40;

// Length of the well-formed UTF-8 sequence of two or more bytes that starts
// at text[at], or 0 when none does (a stray continuation byte, an overlong
// form, a surrogate, a code point above U+10FFFF, a sequence cut short).
std::size_t multibyte_length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range, narrowed for some leads
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

void append_escaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

}  // namespace

std::string quoted_field(std::string_view field) {
  const bool cut = field.size() > kShownBytes;
  const std::string_view shown = field.substr(0, kShownBytes);
  std::string out;
  out.reserve(shown.size() + 8);
  for (std::size_t at = 0; at < shown.size();) {
    const auto c = static_cast<unsigned char>(shown[at]);
    if (c >= 0x80) {
      const std::size_t length = multibyte_length(shown, at);
      if (length == 0) {
        append_escaped(out, c);
        ++at;
      } else {
        out.append(shown.substr(at, length));
        at += length;
      }
      continue;
    }
    if (c < 0x20 || c == 0x7F || c == '\\' || c == '\'') {
      append_escaped(out, c);
    } else {
      out += static_cast<char>(c);
    }
    ++at;
  }
  if (cut) out += "...";
  return out;
}

}  // namespace textio::detail
