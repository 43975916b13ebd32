// A PNG's resolution: the pHYs chunk, in pixels a metre, put in right
// after the IHDR chunk so that readers print the picture at its size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace colplot {

// The CRC-32 a PNG chunk ends with (of its type and data).
std::uint32_t png_crc(std::string_view bytes);

// dpi as pixels a metre: dpi / 0.0254, rounded to the nearest.
std::uint32_t pixels_per_metre(int dpi);

// png with a pHYs chunk of dpi after its IHDR chunk (the first, 33 bytes
// from the start with the signature); png unchanged when it is too short
// to hold one.
std::string with_resolution(std::string_view png, int dpi);

}  // namespace colplot
