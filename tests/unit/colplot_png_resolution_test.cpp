// A PNG's resolution chunk: the CRC-32 every chunk ends with, pixels a
// metre from dots an inch, and the pHYs chunk put in after IHDR.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "output/chart_page.hpp"
#include "output/png_resolution.hpp"

namespace {

struct CrcCase {
  std::string bytes;
  std::uint32_t crc;
};

// The check value of CRC-32 and the IEND chunk's CRC, which every PNG ends
// with.
const CrcCase kCrcs[] = {
    {"123456789", 0xCBF43926U},
    {"IEND", 0xAE426082U},
    {"", 0},
};

TEST(ColplotPngResolution, CrcIsThePngChunkCrc) {
  for (const CrcCase& c : kCrcs) EXPECT_EQ(colplot::png_crc(c.bytes), c.crc) << c.bytes;
}

// dpi / 0.0254 to the nearest: 72 gives 2834.6..., 300 11811.02...,
// 1200 47244.09...
TEST(ColplotPngResolution, PixelsAMetreAreRounded) {
  EXPECT_EQ(colplot::pixels_per_metre(72), 2835U);
  EXPECT_EQ(colplot::pixels_per_metre(300), 11811U);
  EXPECT_EQ(colplot::pixels_per_metre(1200), 47244U);
}

TEST(ColplotPngResolution, ChunkGoesAfterIhdrWithItsCrc) {
  const std::string head = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR", 8) + std::string(13, 'h') + "cccc";
  const std::string rest = "rest";
  const std::string png = colplot::with_resolution(head + rest, 300);
  // 11811 is 0x2E23.
  const std::string chunk = std::string("pHYs\0\0\x2E\x23\0\0\x2E\x23\x01", 13);
  ASSERT_EQ(png.size(), head.size() + 4 + 13 + 4 + rest.size());
  EXPECT_EQ(png.substr(0, head.size()), head);
  EXPECT_EQ(png.substr(head.size(), 4), std::string("\0\0\0\x09", 4));
  EXPECT_EQ(png.substr(head.size() + 4, 13), chunk);
  const std::uint32_t crc = colplot::png_crc(chunk);
  std::string crc_bytes;
  for (int shift = 24; shift >= 0; shift -= 8) crc_bytes += static_cast<char>((crc >> shift) & 0xFFU);
  EXPECT_EQ(png.substr(head.size() + 17, 4), crc_bytes);
  EXPECT_EQ(png.substr(png.size() - rest.size()), rest);
  EXPECT_EQ(colplot::with_resolution("short", 300), "short");
}

// The default page: 800 x 500 units are 600 x 375 points, scale pixels a
// unit; 89 x 60 mm at 300 dpi: 1051.18... x 708.66... pixels.
TEST(ColplotPngResolution, PagesOfEachSize) {
  const colplot::ChartPage standard = colplot::default_page(2);
  EXPECT_EQ(standard.width_points, 600);
  EXPECT_EQ(standard.height_points, 375);
  EXPECT_EQ(standard.width_pixels, 1600);
  EXPECT_EQ(standard.height_pixels, 1000);
  EXPECT_FALSE(standard.dpi);
  const colplot::ChartPage printed = colplot::physical_page({89, 60, colplot::LengthUnit::mm, "89x60mm"}, 300);
  EXPECT_NEAR(printed.width_points, 252.2834645669, 1e-9);
  EXPECT_NEAR(printed.height_points, 170.0787401575, 1e-9);
  EXPECT_EQ(printed.width_pixels, 1051);
  EXPECT_EQ(printed.height_pixels, 709);
  EXPECT_EQ(printed.dpi, 300);
}

}  // namespace
