// Writes the chart as an SVG 1.1 document, piece by piece in drawing order:
// background and grid, the band of Average ± Std Dev, every series as a
// thin muted line, the Average as a bold line, then the frame, the tick
// labels, the title and the legend. Only presentation attributes, no
// scripts, no styles, no external references.
//
// Lines are paths with one subpath per run of usable points; a value that
// is NaN or infinite (in the X row or the row drawn) leaves a gap, and a
// point alone between gaps is a small diamond, 6 wide, around it. The band
// is one filled subpath per run (a bar 6 wide for a run of one point).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "colplot/axis_ticks.hpp"
#include "colplot/plot_frame.hpp"

namespace colplot {

class ChartWriter {
 public:
  using Sink = std::function<void(std::string_view)>;

  // title is raw bytes; it is escaped here.
  ChartWriter(Sink sink, Axis x_axis, Axis y_axis, std::string_view title);

  void begin();
  void band(const std::vector<float>& x, const std::vector<float>& average, const std::vector<float>& std_dev);
  void series_begin();
  // Positions 1 to min(x, y without its Xmax and Ymax) are drawn.
  void series(const std::vector<float>& x, const std::vector<float>& row);
  void series_end();
  void average(const std::vector<float>& x, const std::vector<float>& average);
  void finish(long series_count);

 private:
  void flush_when_full();
  void point(std::string& out, double x, double y) const;
  void trace(const std::vector<float>& x, const std::vector<float>& y, std::size_t count);
  void axes();
  void legend(long series_count);

  Sink sink_;
  Axis x_axis_;
  Axis y_axis_;
  PlotFrame frame_;
  std::string title_;  // escaped
  std::string out_;
};

}  // namespace colplot
