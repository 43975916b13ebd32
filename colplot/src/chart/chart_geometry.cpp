#include "chart/chart_geometry.hpp"

#include <algorithm>

#include "chart/text_wrap.hpp"

namespace colplot {
namespace {

// Places the legend entries from left, in rows that end by the plot's
// right edge, and gives the number of rows.
std::size_t place_legend(const std::vector<LegendEntry>& entries, double left, double right, const ChartMetrics& m,
                         std::vector<LegendPlace>& places) {
  places.clear();
  std::size_t row = 0;
  double x = left;
  double next = left;
  for (const LegendEntry& entry : entries) {
    const double width = m.legend_swatch + m.legend_text_gap + entry.text_width;
    if (!places.empty() && (entry.row_start || next + width > right)) {
      ++row;
      next = left;
    }
    x = next;
    places.push_back(LegendPlace{x, static_cast<double>(row)});
    next = x + std::max(m.legend_step, width + m.legend_entry_gap);
  }
  return places.empty() ? 0 : row + 1;
}

TextMeasure measure(const ChartMetrics& m, TextFace face) {
  return [&m, face](std::string_view text) { return m.text_width(text, face); };
}

// The widest of lines.
double widest(const std::vector<std::string>& lines, const TextMeasure& width_of) {
  double most = 0;
  for (const std::string& line : lines) most = std::max(most, width_of(line));
  return most;
}

// What of a physical chart's text does not fit: a line wider than its room,
// a legend entry past the page, or a plot area too small to draw in.
std::string_view overflow(const ChartGeometry& layout, const GeometryRequest& request) {
  const ChartMetrics& m = layout.metrics;
  const double plot_width = layout.plot.right - layout.plot.left;
  const double plot_height = layout.plot.bottom - layout.plot.top;
  if (widest(layout.title, measure(m, TextFace::title)) > m.picture_width - 2 * m.title_margin) return "the title";
  // An axis title that is not there takes no room, however small the plot.
  if (!layout.x_title.empty() && widest(layout.x_title, measure(m, TextFace::plain)) > plot_width) {
    return "the X axis title";
  }
  if (!layout.y_title.empty() && widest(layout.y_title, measure(m, TextFace::plain)) > plot_height) {
    return "the Y axis title";
  }
  for (std::size_t i = 0; i < layout.legend.size(); ++i) {
    const double end = layout.legend[i].x + m.legend_swatch + m.legend_text_gap + request.legend[i].text_width;
    if (end > m.picture_width - m.title_margin) return "the legend";
  }
  if (plot_width < 4 * m.font_size || plot_height < 3 * m.font_size) return "the plot area";
  return {};
}

}  // namespace

ChartGeometry plan_geometry(const GeometryRequest& request, const ChartMetrics& metrics) {
  ChartGeometry layout;
  layout.metrics = metrics;
  const ChartMetrics& m = layout.metrics;
  layout.plot.right = m.plot_right - request.x_label_overhang;
  layout.title = wrap_text(request.title, m.picture_width - 2 * m.title_margin, measure(m, TextFace::title));
  const std::size_t title_lines = std::max<std::size_t>(layout.title.size(), 1);
  layout.plot.top = m.plot_top + m.title_line_height * static_cast<double>(title_lines - 1);
  const double label_left = std::max({m.min_left, m.left_pad + request.y_label_width, request.x_label_overhang});

  // The axis titles wrap within the plot area, whose size they change: a
  // few rounds settle it.
  std::size_t y_lines = request.y_title.empty() ? 0 : 1;
  std::size_t legend_rows = 0;
  for (int round = 0; round < 3; ++round) {
    layout.plot.left = label_left + m.axis_title_line * static_cast<double>(y_lines);
    layout.x_title = wrap_text(request.x_title, layout.plot.right - layout.plot.left, measure(m, TextFace::plain));
    // A chart fitted to its page gives its legend the page's whole width.
    const double legend_left = m.fit_to_page ? m.title_margin : layout.plot.left;
    const double legend_right = m.fit_to_page ? m.picture_width - m.title_margin : layout.plot.right;
    legend_rows = place_legend(request.legend, legend_left, legend_right, m, layout.legend);
    const std::size_t extra_rows = legend_rows > 1 ? legend_rows - 1 : 0;
    layout.plot.bottom = m.plot_bottom - m.legend_row * static_cast<double>(extra_rows) -
                         m.axis_title_line * static_cast<double>(layout.x_title.size());
    layout.y_title = wrap_text(request.y_title, layout.plot.bottom - layout.plot.top, measure(m, TextFace::plain));
    if (layout.y_title.size() == y_lines) break;
    y_lines = layout.y_title.size();
  }
  // Rows counted from the first to baselines, the last on the legend's baseline.
  for (LegendPlace& place : layout.legend) {
    place.baseline = m.legend_baseline - m.legend_row * (static_cast<double>(legend_rows) - 1 - place.baseline);
  }
  if (m.fit_to_page) layout.overflow = overflow(layout, request);
  return layout;
}

}  // namespace colplot
