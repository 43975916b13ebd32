// Where the labels of marked runs go: where each run stands farthest from
// the other drawn lines and has room, inside the plot area, none over
// another. The legend and the titles lie outside the plot area, so a label
// inside it clears them too.
#pragma once

#include <vector>

#include "chart/box.hpp"
#include "chart/chart_geometry.hpp"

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

// The labels in the order asked, each placed in turn. The candidates lie
// at up to kMarkLabelAnchors points of the run, the last first: above or
// below each, to its right or left, kMarkLabelGap away (beside it) or
// kMarkLeaderReach away (with a leader). A candidate's clearance is its
// box's distance to the lines of the other runs, marked or not, capped at
// kMarkLabelClearance. Chosen, in this order: the beside candidate with
// the most clearance less distance to its own run, among those nearer
// their own run than any other line; else such a leader candidate, nearer
// its own run than any other marked run and over no line; else any free
// candidate; failing all, the first free place down the plot's right edge.
// Every chosen box lies inside the plot area, clear of its frame, and over
// no other label.
std::vector<MarkLabelPlace> place_mark_labels(const Box& area, const std::vector<MarkLabelRequest>& requests,
                                              const std::vector<PlotLine>& others = {});

}  // namespace colplot
