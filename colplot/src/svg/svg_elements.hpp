// The elements every chart is made of, written into a string: the head,
// the grid, the axes with their ticks and labels, the titles and the
// legend, and paths. Positions come from the chart geometry and the value mapping,
// colours and attributes from the style; text from outside is escaped here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/axis_ticks.hpp"
#include "chart/chart_geometry.hpp"
#include "chart/value_mapping.hpp"

namespace colplot {

// The XML declaration, the svg element's start tag, the title element
// (whole, unwrapped) and the white background.
void write_head(std::string& out, std::string_view title, const ChartMetrics& metrics);
void write_grid(std::string& out, const ValueMapping& frame, const Axis& x_axis, const Axis& y_axis);
// The frame of the plot area, the ticks and the tick labels.
void write_axes(std::string& out, const ValueMapping& frame, const Axis& x_axis, const Axis& y_axis);
// The wrapped chart title and axis titles the geometry holds.
void write_titles(std::string& out, const ChartGeometry& layout);
void write_end(std::string& out);

// A path element: id (none when empty), data and presentation attributes.
void write_path(std::string& out, std::string_view id, std::string_view d, std::string_view style);
// The same with a title element inside, which a browser shows on hover;
// the title is escaped.
void write_titled_path(std::string& out, std::string_view id, std::string_view d, std::string_view style,
                       std::string_view title);
// A rect element with extra attributes.
void write_box(std::string& out, double x, double y, double width, double height, std::string_view attributes);

// none: a text alone, as where a band cannot be formed. marked_run: a
// bold line in its dashes.
enum class Swatch { thin_line, bold_line, band, condition, fit, best, within, off_scale, none, marked_run };
struct LegendItem {
  Swatch swatch;
  std::string_view colour;
  std::string text;  // raw bytes
  bool row_start = false;
  std::string_view dashes = {};  // marked_run: its stroke-dasharray
};
// The legend entries the geometry placed, one for each item.
void write_legend(std::string& out, const ChartGeometry& layout, const std::vector<LegendItem>& items);
// The layout's request for these items.
std::vector<LegendEntry> legend_entries(const std::vector<LegendItem>& items, const ChartMetrics& metrics);

// A text element at (x, y) with an anchor ("start" writes none) and extra
// attributes; the text is escaped.
void write_text(std::string& out, double x, double y, std::string_view anchor, std::string_view attributes,
                std::string_view text);

}  // namespace colplot
