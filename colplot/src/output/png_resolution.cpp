/*
 * Inserts a pHYs chunk after the 33-byte signature and IHDR: its 4-byte length 9, then "pHYs", two
 * 4-byte big-endian pixel counts and a unit byte, then the CRC of type and data. The CRC table is
 * computed at compile time, one entry per byte value.
 */
#include "output/png_resolution.hpp"

#include <array>
#include <cmath>

namespace colplot {
namespace {

constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4;  // signature, length, type, data, CRC

constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = make_crc_table();

void append_big_endian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out += static_cast<char>((value >> static_cast<unsigned>(shift)) & 0xFFU);
}

}  // namespace

std::uint32_t png_crc(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFU;
  for (const char byte : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (c >> 8U);
  return c ^ 0xFFFFFFFFU;
}

// At 300 dpi: 300 / 0.0254 = 11811.02, so 11811 pixels a metre.
std::uint32_t pixels_per_metre(int dpi) { return static_cast<std::uint32_t>(std::lround(dpi / 0.0254)); }

std::string with_resolution(std::string_view png, int dpi) {
  // Too short for a signature and IHDR: returned as it came.
  if (png.size() < kIhdrEnd) return std::string(png);
  std::string chunk = "pHYs";
  append_big_endian(chunk, pixels_per_metre(dpi));
  append_big_endian(chunk, pixels_per_metre(dpi));
  chunk += '\x01';  // the unit: the metre
  std::string out(png.substr(0, kIhdrEnd));
  append_big_endian(out, 9);
  out += chunk;
  append_big_endian(out, png_crc(chunk));
  out += png.substr(kIhdrEnd);
  return out;
}

}  // namespace colplot
