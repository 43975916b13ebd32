#include "chart/mark_labels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace colplot {
namespace {

// The width of the strips of plot the lines are sorted into.
constexpr double kColumnWidth = 16;

Box box_of(const MarkLabelPlace& place, double text_width, const ChartMetrics& m) {
  return Box{place.x - m.mark_label_pad, place.x + text_width + m.mark_label_pad, place.baseline - m.mark_label_rise,
             place.baseline + m.mark_label_drop};
}

bool inside(const Box& box, const Box& area) {
  // Clear of the frame's line as well.
  return box.left > area.left + 1 && box.right < area.right - 1 && box.top > area.top + 1 &&
         box.bottom < area.bottom - 1;
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool free_place(const Box& box, const Box& area, const std::vector<Box>& taken) {
  if (!inside(box, area)) return false;
  return std::none_of(taken.begin(), taken.end(), [&box](const Box& other) { return overlap(box, other); });
}

// The point of the box nearest p.
PlotPoint nearest_in(const Box& box, PlotPoint p) {
  return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

// Squared distances throughout: one square root a box, at the end.
double square(double v) { return v * v; }

double distance2(PlotPoint a, PlotPoint b) { return square(a.x - b.x) + square(a.y - b.y); }

double point_to_segment2(PlotPoint p, PlotPoint a, PlotPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0) return distance2(p, a);
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return distance2(p, PlotPoint{a.x + t * dx, a.y + t * dy});
}

// Whether the segment from a to b meets the box: clipped edge by edge.
bool crosses(const Box& box, PlotPoint a, PlotPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  double t0 = 0;
  double t1 = 1;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

double segment_to_box2(const Box& box, PlotPoint a, PlotPoint b) {
  if (crosses(box, a, b)) return 0;
  double d = std::min(distance2(a, nearest_in(box, a)), distance2(b, nearest_in(box, b)));
  for (const PlotPoint corner : {PlotPoint{box.left, box.top}, PlotPoint{box.right, box.top},
                                 PlotPoint{box.left, box.bottom}, PlotPoint{box.right, box.bottom}}) {
    d = std::min(d, point_to_segment2(corner, a, b));
  }
  return d;
}

// How near two boxes come, squared: no nearer than a segment in the one
// comes to the other.
double box_gap2(const Box& a, const Box& b) {
  return square(std::max({0.0, a.left - b.right, b.left - a.right})) +
         square(std::max({0.0, a.top - b.bottom, b.top - a.bottom}));
}

// A box's distances, each at most the metrics' mark_label_clearance: to
// its own run, to every other line, to the other marked runs.
struct Distances {
  double own = 0;
  double clear = 0;
  double marked = 0;
};

// Every line's segments, sorted into strips of the plot by the X they
// span, so that a box is measured against the lines near it alone.
class SegmentColumns {
 public:
  SegmentColumns(const Box& area, const std::vector<MarkLabelRequest>& requests, const std::vector<PlotLine>& others,
                 double clearance)
      : left_(area.left),
        clearance_(clearance),
        columns_(static_cast<std::size_t>(std::ceil((area.right - area.left) / kColumnWidth)) + 1) {
    for (std::size_t r = 0; r < requests.size(); ++r) add_line(requests[r].points, static_cast<std::ptrdiff_t>(r));
    for (const PlotLine& line : others) add_line(line, -1);
  }

  Distances distances(const Box& box, std::ptrdiff_t own) const {
    const double reach = clearance_;
    double own2 = square(reach);
    double clear2 = square(reach);
    double marked2 = square(reach);
    for (std::size_t c = column(box.left - reach); c <= column(box.right + reach); ++c) {
      for (const std::size_t s : columns_[c]) {
        const Segment& segment = segments_[s];
        const double gap2 = box_gap2(box, segment.bounds);
        if (segment.owner == own) {
          if (gap2 < own2) own2 = std::min(own2, segment_to_box2(box, segment.a, segment.b));
        } else if (gap2 < clear2 || (segment.owner >= 0 && gap2 < marked2)) {
          const double d2 = segment_to_box2(box, segment.a, segment.b);
          clear2 = std::min(clear2, d2);
          if (segment.owner >= 0) marked2 = std::min(marked2, d2);
        }
      }
    }
    return Distances{std::sqrt(own2), std::sqrt(clear2), std::sqrt(marked2)};
  }

 private:
  struct Segment {
    PlotPoint a;
    PlotPoint b;
    std::ptrdiff_t owner;  // the request's index; -1 for a line not marked
    Box bounds;
  };

  std::size_t column(double x) const {
    const double strip = std::floor((x - left_) / kColumnWidth);
    if (!(strip > 0)) return 0;
    return std::min(static_cast<std::size_t>(strip), columns_.size() - 1);
  }

  void add_line(const std::vector<PlotPoint>& line, std::ptrdiff_t owner) {
    if (line.size() == 1) add_segment(line[0], line[0], owner);  // a lone point
    for (std::size_t i = 1; i < line.size(); ++i) add_segment(line[i - 1], line[i], owner);
  }

  void add_segment(PlotPoint a, PlotPoint b, std::ptrdiff_t owner) {
    const Box bounds{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    const Segment segment{a, b, owner, bounds};
    const std::size_t index = segments_.size();
    segments_.push_back(segment);
    const std::size_t last = column(bounds.right);
    for (std::size_t c = column(bounds.left); c <= last; ++c) columns_[c].push_back(index);
  }

  double left_;
  double clearance_;
  std::vector<Segment> segments_;
  std::vector<std::vector<std::size_t>> columns_;
};

// A place for the label, and how far its point stands from other lines.
struct Candidate {
  MarkLabelPlace place;
  double apart = 0;
};

// Above or below each anchor point, to its left or right: beside it, or
// the leader's reach away.
void add_candidates(const SegmentColumns& lines, std::ptrdiff_t own, const MarkLabelRequest& request, bool leader,
                    const ChartMetrics& m, std::vector<Candidate>& out) {
  const double reach = leader ? m.mark_leader_reach : m.mark_label_gap;
  const std::vector<PlotPoint>& points = request.points;
  const double width = request.text_width;
  const std::size_t n = points.size();
  const std::size_t anchors = std::min(n, kMarkLabelAnchors);
  for (std::size_t k = anchors; k-- > 0;) {
    const PlotPoint point = anchors == 1 ? points[n - 1] : points[k * (n - 1) / (anchors - 1)];
    const double apart = lines.distances(Box{point.x, point.x, point.y, point.y}, own).clear;
    const double above = point.y - reach - m.mark_label_drop;
    const double below = point.y + reach + m.mark_label_rise;
    const double right = point.x + reach;
    const double left = point.x - reach - width;
    for (const MarkLabelPlace candidate : {MarkLabelPlace{left, above}, MarkLabelPlace{right, above},
                                           MarkLabelPlace{left, below}, MarkLabelPlace{right, below}}) {
      MarkLabelPlace place = candidate;
      if (leader) {
        place.leader = true;
        place.from = point;
        place.to = nearest_in(box_of(place, width, m), point);
      }
      out.push_back(Candidate{place, apart});
    }
  }
}

enum class Rule { beside, leader, any };

bool meets(Rule rule, const MarkLabelPlace& place, const Distances& d, double margin) {
  switch (rule) {
    case Rule::beside:
      return !place.leader && d.own >= 1 && d.clear - d.own >= margin;
    case Rule::leader:
      return place.leader && d.own >= 1 && d.clear >= 1 && d.own < d.marked;
    case Rule::any:
      return true;
  }
  return false;
}

// The run's label among its candidates, by the rules in turn; none when no
// candidate is free.
std::optional<MarkLabelPlace> best_candidate(const Box& area, const std::vector<Box>& taken,
                                             const SegmentColumns& lines, std::ptrdiff_t own,
                                             const MarkLabelRequest& request, const ChartMetrics& m) {
  std::vector<Candidate> candidates;
  add_candidates(lines, own, request, false, m, candidates);
  add_candidates(lines, own, request, true, m, candidates);
  std::vector<std::optional<Distances>> measured;
  measured.reserve(candidates.size());
  for (const Candidate& candidate : candidates) {
    const Box box = box_of(candidate.place, request.text_width, m);
    measured.push_back(free_place(box, area, taken) ? std::optional(lines.distances(box, own)) : std::nullopt);
  }
  for (const Rule rule : {Rule::beside, Rule::leader, Rule::any}) {
    std::optional<std::size_t> chosen;
    double chosen_score = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (!measured[i] || !meets(rule, candidates[i].place, *measured[i], m.mark_label_margin)) continue;
      const double score = candidates[i].apart + measured[i]->clear - measured[i]->own;
      if (!chosen || score > chosen_score) {
        chosen = i;
        chosen_score = score;
      }
    }
    if (chosen) return candidates[*chosen].place;
  }
  return std::nullopt;
}

// Down the right edge, one line after another, until one is free; a plot
// too small for every label puts it top right all the same.
MarkLabelPlace edge_place(const Box& area, const std::vector<Box>& taken, double width, const ChartMetrics& m) {
  const double edge_x = area.right - 2 - m.mark_label_pad - width;
  const double first_baseline = area.top + 2 + m.mark_label_pad + m.mark_label_rise;
  const double step = m.mark_label_rise + m.mark_label_drop + 1;
  for (double baseline = first_baseline; baseline < area.bottom; baseline += step) {
    const MarkLabelPlace candidate{edge_x, baseline};
    if (free_place(box_of(candidate, width, m), area, taken)) return candidate;
  }
  return MarkLabelPlace{edge_x, first_baseline};
}

}  // namespace

std::vector<MarkLabelPlace> place_mark_labels(const Box& area, const std::vector<MarkLabelRequest>& requests,
                                              const std::vector<PlotLine>& others, const ChartMetrics& m) {
  const SegmentColumns lines(area, requests, others, m.mark_label_clearance);
  std::vector<MarkLabelPlace> places;
  std::vector<Box> taken;
  for (std::size_t r = 0; r < requests.size(); ++r) {
    const MarkLabelRequest& request = requests[r];
    const std::optional<MarkLabelPlace> found =
        best_candidate(area, taken, lines, static_cast<std::ptrdiff_t>(r), request, m);
    const MarkLabelPlace place = found ? *found : edge_place(area, taken, request.text_width, m);
    places.push_back(place);
    taken.push_back(box_of(place, request.text_width, m));
  }
  return places;
}

}  // namespace colplot
