// The page a chart is rendered on, built in one place for each size: the
// PDF's page in points, the PNG's pixels and, for a physical size, the
// PNG's resolution.
#pragma once

#include <optional>

#include "chart/page_size.hpp"

namespace colplot {

// No PNG larger than this on a side.
inline constexpr long kMaxPngSide = 20000;

struct ChartPage {
  double width_points = 0;  // the PDF page
  double height_points = 0;
  long width_pixels = 0;  // the PNG
  long height_pixels = 0;
  std::optional<int> dpi;  // the PNG's resolution, when it has one
};

// The default 800 x 500 chart: 600 x 375 points, scale pixels a unit.
ChartPage default_page(int scale);

// A physical size: its points, and at dpi its pixels rounded to the nearest.
ChartPage physical_page(const PageSize& size, int dpi);

}  // namespace colplot
