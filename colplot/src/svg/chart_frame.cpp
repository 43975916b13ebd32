#include "svg/chart_frame.hpp"

#include <utility>

namespace colplot {

ChartFrame::ChartFrame(ChartPlan plan)
    : plan_(std::move(plan)),
      layout_(plan_geometry(GeometryRequest{plan_.y_axis.longest_label(), plan_.title, plan_.x_title, plan_.y_title,
                                            legend_entries(plan_.legend)})),
      mapping_(layout_, plan_.x_axis, plan_.y_axis) {}

void ChartFrame::begin(std::string& out) const {
  write_head(out, plan_.title);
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
