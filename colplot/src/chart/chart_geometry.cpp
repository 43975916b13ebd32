#include "chart/chart_geometry.hpp"

#include <algorithm>

#include "chart/text_wrap.hpp"

namespace colplot {
namespace {

// Places the legend entries from left, in rows that end by the plot's
// right edge, and gives the number of rows.
std::size_t place_legend(const std::vector<LegendEntry>& entries, double left, double right,
                         std::vector<LegendPlace>& places) {
  places.clear();
  std::size_t row = 0;
  double x = left;
  double next = left;
  for (const LegendEntry& entry : entries) {
    const double width = kLegendSwatch + kLegendTextGap + entry.text_width;
    if (!places.empty() && (entry.row_start || next + width > right)) {
      ++row;
      next = left;
    }
    x = next;
    places.push_back(LegendPlace{x, static_cast<double>(row)});
    next = x + std::max(kLegendStep, width + kLegendEntryGap);
  }
  return places.empty() ? 0 : row + 1;
}

}  // namespace

ChartGeometry plan_geometry(const GeometryRequest& request) {
  ChartGeometry layout;
  layout.title = wrap_text(request.title, kPictureWidth - 2 * kTitleMargin, kTitleCharWidth);
  const std::size_t title_lines = std::max<std::size_t>(layout.title.size(), 1);
  layout.plot.top = kPlotTop + kTitleLineHeight * static_cast<double>(title_lines - 1);
  const double label_left = std::max(kMinLeft, kLeftPad + kCharWidth * static_cast<double>(request.longest_y_label));

  // The axis titles wrap within the plot area, whose size they change: a
  // few rounds settle it.
  std::size_t y_lines = request.y_title.empty() ? 0 : 1;
  std::size_t legend_rows = 0;
  for (int round = 0; round < 3; ++round) {
    layout.plot.left = label_left + kAxisTitleLine * static_cast<double>(y_lines);
    layout.x_title = wrap_text(request.x_title, layout.plot.right - layout.plot.left, kCharWidth);
    legend_rows = place_legend(request.legend, layout.plot.left, layout.plot.right, layout.legend);
    const std::size_t extra_rows = legend_rows > 1 ? legend_rows - 1 : 0;
    layout.plot.bottom = kPlotBottom - kLegendRow * static_cast<double>(extra_rows) -
                         kAxisTitleLine * static_cast<double>(layout.x_title.size());
    layout.y_title = wrap_text(request.y_title, layout.plot.bottom - layout.plot.top, kCharWidth);
    if (layout.y_title.size() == y_lines) break;
    y_lines = layout.y_title.size();
  }
  // Rows counted from the first to baselines, the last on kLegendBaseline.
  for (LegendPlace& place : layout.legend) {
    place.baseline = kLegendBaseline - kLegendRow * (static_cast<double>(legend_rows) - 1 - place.baseline);
  }
  return layout;
}

}  // namespace colplot
