// The frame every chart is drawn in, the table chart's and the fits
// chart's alike: the geometry planned from the titles, the Y axis's labels
// and the legend; the mapping of values onto its plot area; and the parts
// around the data: the head, background and grid beneath it, then the
// frame, ticks, tick labels, titles and legend over it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/axis_ticks.hpp"
#include "chart/chart_geometry.hpp"
#include "chart/value_mapping.hpp"
#include "svg/svg_elements.hpp"

namespace colplot {

// An axis made with at most so many intervals.
using AxisMaker = std::function<Axis(int max_intervals)>;

// What a chart shows besides its data.
struct ChartPlan {
  std::string title;    // raw bytes, whole
  std::string x_title;  // empty: none
  std::string y_title;  // empty: none
  Axis x_axis;
  Axis y_axis;
  std::vector<LegendItem> legend;
  // Data beyond the plot area is cut at its edges: with a range given, the
  // data may lie beyond the axes' ends.
  bool clipped = false;
  ChartMetrics metrics;
  // A chart fitted to its page: the axes made again with fewer ticks where
  // their labels need the room, and the size and font size as the user
  // gave them, for a refusal.
  AxisMaker x_maker;
  AxisMaker y_maker;
  std::string size_text;
  std::string font_text;
};

class ChartFrame {
 public:
  // Throws UsageError when a chart fitted to its page cannot hold its text.
  explicit ChartFrame(ChartPlan plan);

  const ValueMapping& mapping() const { return mapping_; }
  bool clipped() const { return plan_.clipped; }
  const ChartMetrics& metrics() const { return layout_.metrics; }

  // The head, the background and the grid, which the data is drawn over;
  // a clipped chart's data then starts in a group cut at the plot area.
  void begin(std::string& out) const;
  // The end of a clipped chart's data, before what is drawn uncut.
  void end_data(std::string& out) const;
  // The frame, the ticks and their labels over the data; then over_frame
  // (the labels of marked runs), the titles, the legend and the end.
  void finish(std::string& out, std::string_view over_frame = {}) const;

 private:
  ChartPlan plan_;
  ChartGeometry layout_;
  ValueMapping mapping_;
};

}  // namespace colplot
