// Where the labels of marked runs go: where each run stands farthest from
// the other drawn lines and has room, inside the plot area, none over
// another. The legend and the titles lie outside the plot area, so a label
// inside it clears them too.
#pragma once

#include <cstddef>
#include <vector>

#include "chart/box.hpp"
#include "chart/chart_metrics.hpp"

namespace colplot {

struct PlotPoint {
  double x;
  double y;
};

// A drawn line that is not marked (a run, an average): its points in
// picture units, joined in order.
using PlotLine = std::vector<PlotPoint>;

struct MarkLabelRequest {
  std::vector<PlotPoint> points;  // the run's drawn points, in picture units
  double text_width = 0;
};

// Where the text starts (anchor "start") and its baseline; when the label
// sits away from its point, the leader line from the point to the label's
// box.
struct MarkLabelPlace {
  double x;
  double baseline;
  bool leader = false;
  PlotPoint from{};
  PlotPoint to{};
};

// The candidates of a label lie at up to this many points of its run.
inline constexpr std::size_t kMarkLabelAnchors = 64;

// The labels in the order asked, each placed in turn. The candidates lie
// at up to kMarkLabelAnchors points spread along the run, the last first:
// above or below each, to its right or left, the metrics' mark_label_gap
// away (beside it) or mark_leader_reach away (with a leader). Distances to
// other lines (the other runs, marked or not, and the averages) count up
// to mark_label_clearance. A candidate scores its point's distance to the
// other lines plus its box's, less its box's distance to its own run.
// The best scoring is chosen, the first of equals, among: the free beside
// candidates at least mark_label_margin nearer their own run than any
// other line; else the free leader candidates over no line and nearer
// their own run than any other marked run; else any free candidate.
// Failing all, the first free place down the plot's right edge. Free:
// inside the plot area, clear of its frame, over no label placed before.
std::vector<MarkLabelPlace> place_mark_labels(const Box& area, const std::vector<MarkLabelRequest>& requests,
                                              const std::vector<PlotLine>& others = {},
                                              const ChartMetrics& metrics = {});

}  // namespace colplot
