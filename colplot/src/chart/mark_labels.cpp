#include "chart/mark_labels.hpp"

namespace colplot {
namespace {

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
  for (const Box& other : taken) {
    if (overlap(box, other)) return false;
  }
  return true;
}

}  // namespace

std::vector<MarkLabelPlace> place_mark_labels(const Box& area, const std::vector<MarkLabelRequest>& requests,
                                              const ChartMetrics& m) {
  std::vector<MarkLabelPlace> places;
  std::vector<Box> taken;
  for (const MarkLabelRequest& request : requests) {
    const double width = request.text_width;
    bool placed = false;
    MarkLabelPlace place{};
    for (auto point = request.points.rbegin(); point != request.points.rend() && !placed; ++point) {
      const double above = point->y - m.mark_label_gap - m.mark_label_drop;
      const double below = point->y + m.mark_label_gap + m.mark_label_rise;
      const double right = point->x + m.mark_label_gap;
      const double left = point->x - m.mark_label_gap - width;
      for (const MarkLabelPlace candidate : {MarkLabelPlace{left, above}, MarkLabelPlace{right, above},
                                             MarkLabelPlace{left, below}, MarkLabelPlace{right, below}}) {
        if (free_place(box_of(candidate, width, m), area, taken)) {
          place = candidate;
          placed = true;
          break;
        }
      }
    }
    // Down the right edge, one line after another, until one is free.
    const double edge_x = area.right - 2 - m.mark_label_pad - width;
    const double first_baseline = area.top + 2 + m.mark_label_pad + m.mark_label_rise;
    for (double baseline = first_baseline; !placed && baseline < area.bottom;
         baseline += m.mark_label_rise + m.mark_label_drop + 1) {
      const MarkLabelPlace candidate{edge_x, baseline};
      if (free_place(box_of(candidate, width, m), area, taken)) {
        place = candidate;
        placed = true;
      }
    }
    // A plot too small for every label: this one goes top right all the same.
    if (!placed) place = MarkLabelPlace{edge_x, first_baseline};
    places.push_back(place);
    taken.push_back(box_of(place, width, m));
  }
  return places;
}

}  // namespace colplot
