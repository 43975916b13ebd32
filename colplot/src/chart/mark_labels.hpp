// Where the labels of marked runs go: beside a point of their run, inside
// the plot area, none over another. The legend and the titles lie outside
// the plot area, so a label inside it clears them too.
#pragma once

#include <vector>

#include "chart/box.hpp"
#include "chart/chart_metrics.hpp"

namespace colplot {

struct PlotPoint {
  double x;
  double y;
};

struct MarkLabelRequest {
  std::vector<PlotPoint> points;  // the run's drawn points, in picture units
  double text_width = 0;
};

// Where the text starts (anchor "start") and its baseline.
struct MarkLabelPlace {
  double x;
  double baseline;
};

// The labels in the order asked, each placed in turn: beside the run's
// last point that leaves room, above or below it, to its right or left;
// failing that in the first free place down the plot's right edge.
std::vector<MarkLabelPlace> place_mark_labels(const Box& area, const std::vector<MarkLabelRequest>& requests,
                                              const ChartMetrics& metrics = {});

}  // namespace colplot
