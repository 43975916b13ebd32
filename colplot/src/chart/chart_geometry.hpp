// The layout of a chart from its metrics (chart_metrics.hpp): the plot
// area, wrapped titles and legend rows, which take room from the plot area.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "chart/box.hpp"
#include "chart/chart_metrics.hpp"

namespace colplot {

// One legend entry: the estimated width of its text, and whether it begins
// a row of its own.
struct LegendEntry {
  double text_width = 0;
  bool row_start = false;
};

// What a chart holds besides its data.
struct GeometryRequest {
  double y_label_width = 0;  // the widest Y tick label
  std::string_view title;
  std::string_view x_title;  // empty: none
  std::string_view y_title;  // empty: none
  std::vector<LegendEntry> legend;
  double x_label_overhang = 0;  // half the widest X tick label, kept on the page when it fits
};

struct LegendPlace {
  double x;
  double baseline;
};

struct ChartGeometry {
  ChartMetrics metrics;
  Box plot{kMinLeft, kPlotRight, kPlotTop, kPlotBottom};  // the plot area
  std::vector<std::string> title;                         // one per line
  std::vector<std::string> x_title;
  std::vector<std::string> y_title;
  std::vector<LegendPlace> legend;  // one per entry
  // With metrics.fit_to_page: the first part of the text that does not fit
  // ("the title", ...); empty when all does.
  std::string_view overflow;

  double x_title_baseline(std::size_t line) const {
    return plot.bottom + metrics.x_title_drop + metrics.axis_title_line * static_cast<double>(line);
  }
  double y_title_baseline(std::size_t line) const {
    return metrics.y_title_x + metrics.axis_title_line * static_cast<double>(line);
  }
  double title_baseline(std::size_t line) const {
    return metrics.title_baseline + metrics.title_line_height * static_cast<double>(line);
  }
  double middle_x() const { return (plot.left + plot.right) / 2; }
  double middle_y() const { return (plot.top + plot.bottom) / 2; }
};

ChartGeometry plan_geometry(const GeometryRequest& request, const ChartMetrics& metrics = {});

}  // namespace colplot
