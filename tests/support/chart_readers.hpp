// colplot's PDF and PNG read back by readers other than colplot: the PDF's
// text through pdftotext, the PNG's pixels through cairo (linked where
// this build writes PNG).
#pragma once

#include <gtest/gtest.h>

#if COLPLOT_PDF_PNG
#include <cairo.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "process.hpp"
#include "required_tool.hpp"

namespace testsupport {

inline std::string text_of_pdf(const std::string& pdftotext, const std::filesystem::path& pdf) {
  RunOptions options;
  options.args = {pdf.string(), "-"};
  const RunResult result = run_process(pdftotext, options);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  return result.out;
}

#if COLPLOT_PDF_PNG
struct Rgb {
  int r, g, b;
};

// A PNG read back with cairo: its size and the colour of pixels.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png) : surface_(cairo_image_surface_create_from_png(png.c_str())) {}
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool read() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  Rgb at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + std::ptrdiff_t{4} * x, sizeof pixel);
    return {static_cast<int>((pixel >> 16) & 0xFFU), static_cast<int>((pixel >> 8) & 0xFFU),
            static_cast<int>(pixel & 0xFFU)};
  }

 private:
  cairo_surface_t* surface_;
};

inline void expect_hue(const Picture& picture, int x, int y, Rgb hue, const std::string& what) {
  const Rgb got = picture.at(x, y);
  EXPECT_LE(std::abs(got.r - hue.r), 2) << what << ": red " << got.r;
  EXPECT_LE(std::abs(got.g - hue.g), 2) << what << ": green " << got.g;
  EXPECT_LE(std::abs(got.b - hue.b), 2) << what << ": blue " << got.b;
}
#endif

}  // namespace testsupport

// Skips, or fails in CI, where this colplot writes no PDF or PNG.
#define NEED_PDF_AND_PNG()                                                  \
  if (!COLPLOT_PDF_PNG) {                                                   \
    if (testsupport::in_ci()) FAIL() << "colplot is built without librsvg"; \
    GTEST_SKIP() << "colplot is built without librsvg";                     \
  }
