// What the command line asks of a chart besides its inputs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/band_statistic.hpp"
#include "chart/page_size.hpp"

namespace colplot {

// A percentage as given and as read.
struct Percentage {
  float value = 0.0F;
  std::string text;
};

// An axis' ends as --xrange or --yrange gives them; an end left out is
// chosen from the data.
struct AxisRange {
  std::optional<double> low;
  std::optional<double> high;
  std::string text;  // as given
};

struct ChartOptions {
  std::optional<std::string> output;
  std::optional<std::string> title;
  std::optional<std::string> x_title;
  std::optional<std::string> y_title;
  bool no_runs = false;
  std::optional<Percentage> within;  // above the best fit
  std::optional<int> scale;          // PNG pixels a unit
  std::optional<BandKind> band;      // tables: the band about each Average
  std::vector<std::string> marks;    // tables: runs to point out, LABEL or STEM:LABEL
  std::optional<AxisRange> x_range;
  std::optional<AxisRange> y_range;
  bool y_log = false;               // a logarithmic Y axis
  std::optional<PageSize> size;     // a physical size instead of the default
  std::optional<double> font_size;  // with size: the text's size in points
  std::optional<int> dpi;           // with size: a PNG's pixels an inch
};

}  // namespace colplot
