// Writes a chart of one or more tables as an SVG 1.1 document, piece by
// piece in drawing order: background and grid, each table's band about
// its Average, each table's runs as thin lines, each table's Average as a
// bold line, the marked runs, bold, then the frame, the tick labels, the
// marked runs' labels, the titles and the legend. Runs, averages and bands
// carry a title element that names them on hover. Only presentation attributes, no scripts, no styles, no external
// references. The frame around the data comes from chart_frame.hpp, the
// elements from svg_elements.hpp, their path data from path_data.hpp.
// A marked run's label set away from its run has a leader line to it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_sink.hpp"
#include "chart/axis_ticks.hpp"
#include "chart/mark_labels.hpp"
#include "svg/chart_frame.hpp"
#include "svg/style.hpp"
#include "svg/svg_elements.hpp"

namespace colplot {

// A run pointed out by --mark, kept from the drawing pass until the end.
struct MarkedRun {
  std::size_t table = 0;
  std::vector<float> cells;
  std::string label;  // its title and the text beside it
  MarkStroke stroke;  // its line's colour and dashes; its label's colour
};

class TableChartWriter {
 public:
  // hues: one for each table. With one table the elements' ids are "band",
  // "series" and "average"; with several, "band-1", "series-1" and so on.
  TableChartWriter(ByteSink sink, ChartPlan plan, std::vector<Hues> hues);

  void begin();
  // spread: the band's half-height at each X.
  void band(std::size_t table, std::span<const float> x, std::span<const float> average, std::span<const float> spread,
            std::string_view title);
  void series_begin(std::size_t table);
  // Positions 1 to min(x, row) are drawn.
  void series(std::span<const float> x, std::span<const float> row, std::string_view title);
  void series_end();
  // From here on the runs and averages drawn are kept as lines the marked
  // runs' labels keep clear of.
  void keep_lines() { keep_lines_ = true; }
  void average(std::size_t table, std::span<const float> x, std::span<const float> average, std::string_view title);
  // The marked runs over everything else, and their labels after the frame.
  void marks(const std::vector<std::span<const float>>& x, const std::vector<MarkedRun>& runs);
  void finish();

 private:
  void flush_when_full();
  std::string id(std::string_view what, std::size_t table) const;
  void keep_line(std::span<const float> x, std::span<const float> y);

  ByteSink sink_;
  ChartFrame frame_;
  std::vector<Hues> hues_;
  std::string out_;
  std::string mark_labels_;
  bool keep_lines_ = false;
  std::vector<PlotLine> lines_;
};

}  // namespace colplot
