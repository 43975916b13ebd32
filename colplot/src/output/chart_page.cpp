#include "output/chart_page.hpp"

#include <cmath>

#include "chart/default_geometry.hpp"

namespace colplot {

ChartPage default_page(int scale) {
  // The SVG's units are pixels at 96 to the inch, a PDF's points 72.
  constexpr double kPointsPerPixel = 72.0 / 96.0;
  return ChartPage{kPictureWidth * kPointsPerPixel, kPictureHeight * kPointsPerPixel, long{kPictureWidth} * scale,
                   long{kPictureHeight} * scale, std::nullopt};
}

ChartPage physical_page(const PageSize& size, int dpi) {
  const double width = size.width_points();
  const double height = size.height_points();
  return ChartPage{width, height, std::lround(width / 72 * dpi), std::lround(height / 72 * dpi), dpi};
}

}  // namespace colplot
