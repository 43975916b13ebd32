/*
 * Lays out a chart's frame from its plan and writes it as SVG around the data. The constructor
 * computes the geometry, dropping ticks on a page-fitted chart until labels keep clear, and throws
 * if text still overflows. Callers call begin, write the data, call end_data to close the clip
 * group begin may open, then finish with axes, titles and legend.
 */
#include "svg/chart_frame.hpp"

#include <algorithm>
#include <utility>

#include "base/usage_text.hpp"

namespace colplot {
namespace {

// The widest of an axis's tick labels.
double widest_label(const Axis& axis, const ChartMetrics& m) {
  double most = 0;
  for (const Tick& tick : axis.ticks) most = std::max(most, m.text_width(tick.label, TextFace::plain));
  return most;
}

GeometryRequest request_of(const ChartPlan& plan) {
  const ChartMetrics& m = plan.metrics;
  GeometryRequest request{0, plan.title, plan.x_title, plan.y_title, legend_entries(plan.legend, m)};
  if (m.fit_to_page) {
    request.y_label_width = widest_label(plan.y_axis, m);
    request.x_label_overhang = widest_label(plan.x_axis, m) / 2;
  } else {
    // Without fitting, the Y labels' width is estimated as one character width per character of
    // the longest label.
    request.y_label_width = m.char_width * static_cast<double>(plan.y_axis.longest_label());
  }
  return request;
}

// Spaces between ticks: 6 ticks make 5 intervals.
double intervals(const Axis& axis) { return static_cast<double>(axis.ticks.size() - 1); }

// Tick labels clear of each other: Y labels a line and a half apart, X
// labels their width and an em.
bool ticks_fit(const ChartPlan& plan, const ChartGeometry& layout) {
  const ChartMetrics& m = plan.metrics;
  const double y_step = (layout.plot.bottom - layout.plot.top) / intervals(plan.y_axis);
  const double x_step = (layout.plot.right - layout.plot.left) / intervals(plan.x_axis);
  // At font size 10, Y ticks need 16 units between them and X ticks the widest X label plus 10.
  return y_step >= 1.6 * m.font_size && x_step >= widest_label(plan.x_axis, m) + m.font_size;
}

// A chart fitted to its page: fewer ticks on either axis until their labels
// keep clear of each other.
ChartGeometry fitted_geometry(ChartPlan& plan) {
  ChartGeometry layout = plan_geometry(request_of(plan), plan.metrics);
  if (!plan.metrics.fit_to_page || !plan.x_maker || !plan.y_maker) return layout;
  // Each pass recomputes the geometry, since new ticks change label widths and so the plot's size;
  // the loop stops on overflow, a fit, or when neither axis can lose another interval.
  for (int x_most = kMaxIntervals, y_most = kMaxIntervals; layout.overflow.empty() && !ticks_fit(plan, layout);) {
    const ChartMetrics& m = plan.metrics;
    const double y_step = (layout.plot.bottom - layout.plot.top) / intervals(plan.y_axis);
    // Y loses an interval first when its labels are too close; otherwise X does.
    if (y_step < 1.6 * m.font_size && y_most > 1) {
      plan.y_axis = plan.y_maker(--y_most);
    } else if (x_most > 1) {
      plan.x_axis = plan.x_maker(--x_most);
    } else {
      layout.overflow = "the tick labels";
      break;
    }
    layout = plan_geometry(request_of(plan), plan.metrics);
  }
  return layout;
}

}  // namespace

ChartFrame::ChartFrame(ChartPlan plan)
    : plan_(std::move(plan)), layout_(fitted_geometry(plan_)), mapping_(layout_, plan_.x_axis, plan_.y_axis) {
  if (!layout_.overflow.empty()) throw text_does_not_fit(layout_.overflow, plan_.size_text, plan_.font_text);
}

void ChartFrame::begin(std::string& out) const {
  write_head(out, plan_.title, layout_.metrics);
  write_grid(out, mapping_, plan_.x_axis, plan_.y_axis);
  if (!plan_.clipped) return;
  const Box& plot = mapping_.plot;
  out += "<clipPath id=\"plot-area\">\n";
  write_box(out, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top, {});
  out += "</clipPath>\n<g clip-path=\"url(#plot-area)\">\n";
}

void ChartFrame::end_data(std::string& out) const {
  if (plan_.clipped) out += "</g>\n";
}

void ChartFrame::finish(std::string& out, std::string_view over_frame) const {
  write_axes(out, mapping_, plan_.x_axis, plan_.y_axis);
  out += over_frame;
  write_titles(out, layout_);
  write_legend(out, layout_, plan_.legend);
  write_end(out);
}

}  // namespace colplot
