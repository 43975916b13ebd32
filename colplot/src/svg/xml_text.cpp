#include "svg/xml_text.hpp"

#include <cstddef>
#include <cstdint>

namespace colplot {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char c) { return (c & 0xC0U) == 0x80U; }

// The length of the well-formed UTF-8 sequence at the start of s and its
// code point, or 0 with len_bad set to the length of the maximal ill-formed
// prefix to replace (at least 1).
std::size_t decode(std::string_view s, std::uint32_t& code, std::size_t& len_bad) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  len_bad = 1;
  if (b0 < 0x80U) {
    code = b0;
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80;  // allowed range of the second byte
  unsigned char high = 0xBF;
  if (b0 >= 0xC2U && b0 <= 0xDFU) {
    length = 2;
    code = b0 & 0x1FU;
  } else if (b0 >= 0xE0U && b0 <= 0xEFU) {
    length = 3;
    code = b0 & 0x0FU;
    if (b0 == 0xE0U) low = 0xA0;   // no overlong forms
    if (b0 == 0xEDU) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0U && b0 <= 0xF4U) {
    length = 4;
    code = b0 & 0x07U;
    if (b0 == 0xF0U) low = 0x90;   // no overlong forms
    if (b0 == 0xF4U) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[i]);
    const bool fits = i == 1 ? (b >= low && b <= high) : continuation(b);
    if (!fits) return 0;
    code = (code << 6) | (b & 0x3FU);
    len_bad = i + 1;
  }
  return length;
}

bool allowed(std::uint32_t code) {
  if (code < 0x20U || (code >= 0x7FU && code <= 0x9FU)) return false;
  return code != 0xFFFEU && code != 0xFFFFU;
}

}  // namespace

void append_xml_text(std::string& out, std::string_view bytes) {
  while (!bytes.empty()) {
    std::uint32_t code = 0;
    std::size_t len_bad = 1;
    const std::size_t length = decode(bytes, code, len_bad);
    if (length == 0) {
      out += kReplacement;
      bytes.remove_prefix(len_bad);
      continue;
    }
    switch (code) {
      // clang-format off
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      // clang-format on
      default:
        if (allowed(code)) {
          out.append(bytes.substr(0, length));
        } else {
          out += kReplacement;
        }
    }
    bytes.remove_prefix(length);
  }
}

}  // namespace colplot
