#include "draw/fits_chart.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/usage_text.hpp"
#include "chart/axis_range.hpp"
#include "chart/chart_names.hpp"
#include "chart/fit_summary.hpp"
#include "chart/mark_labels.hpp"
#include "chart/value_mapping.hpp"
#include "draw/chart_size.hpp"
#include "input/excerpt_reader.hpp"
#include "svg/chart_frame.hpp"
#include "svg/path_data.hpp"
#include "svg/style.hpp"
#include "svg/svg_elements.hpp"

namespace colplot {
namespace {

std::string count_of(long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::vector<LegendItem> legend_items(const std::vector<Fit>& fits, const FitSummary& summary,
                                     const ChartOptions& options) {
  std::vector<LegendItem> items;
  items.push_back({Swatch::fit, kFitColour, count_of(static_cast<long>(fits.size()), "fit", "fits")});
  if (summary.best) items.push_back({Swatch::best, kBestColour, "best fit"});
  if (options.within) {
    items.push_back({Swatch::within, kWithinColour,
                     "within " + options.within->text + " % of the best: " + count_of(summary.within, "fit", "fits")});
  }
  std::string off;
  auto add = [&off](long n, const char* what) {
    if (n == 0) return;
    off += (off.empty() ? "off the scale: " : ", ") + std::to_string(n) + " " + what;
  };
  add(summary.nan, "NaN");
  add(summary.infinity, "Infinity");
  add(summary.below, summary.logarithmic ? "-Infinity or 0 and below" : "-Infinity");
  if (!off.empty()) items.push_back({Swatch::off_scale, kOffScaleColour, off});
  return items;
}

// "fit 2", "fits 2 and 3", "fits 2, 3 and 4": the fits marked best.
std::string best_fits(const std::vector<Fit>& fits, const std::vector<std::size_t>& tied) {
  std::string text = tied.size() == 1 ? "fit " : "fits ";
  for (std::size_t i = 0; i < tied.size(); ++i) {
    if (i > 0) text += i + 1 == tied.size() ? " and " : ", ";
    text += std::to_string(fits[tied[i]].number);
  }
  return text;
}

// Where the best fit's mark goes: on the scale, or on the plot's edge for
// a value off it or, on a clipped chart, beyond a given range.
PlotPoint best_point(const ChartFrame& chart_frame, const FitSummary& summary, const std::vector<Fit>& fits,
                     std::size_t i) {
  const ValueMapping& frame = chart_frame.mapping();
  PlotPoint point{frame.x(static_cast<double>(fits[i].number)), frame.plot.top};
  if (summary.places[i] == FitPlace::on_scale) point.y = frame.y(fits[i].wss);
  if (summary.places[i] == FitPlace::below_bottom) point.y = frame.plot.bottom;
  if (chart_frame.clipped()) {
    point.x = std::clamp(point.x, frame.plot.left, frame.plot.right);
    point.y = std::clamp(point.y, frame.plot.top, frame.plot.bottom);
  }
  return point;
}

// Each best fit circled, the first labelled above its mark: to its right,
// or to its left in the plot's right third. Fits tied at the best WSS are
// all best: their WSS as read is the same.
void write_best(std::string& out, const ChartFrame& chart_frame, const FitSummary& summary,
                const std::vector<Fit>& fits) {
  const ValueMapping& frame = chart_frame.mapping();
  const ChartMetrics& m = frame.metrics;
  std::string d;
  for (const std::size_t i : summary.tied) {
    const PlotPoint point = best_point(chart_frame, summary, fits, i);
    append_diamond(d, point.x, point.y, m.best_radius);
  }
  write_path(out, "best", d, outline_style(kBestColour, m));
  const PlotPoint first = best_point(chart_frame, summary, fits, summary.tied.front());
  const bool left = first.x > frame.plot.left + (frame.plot.right - frame.plot.left) * kBestLabelFlip;
  write_text(out, left ? first.x - m.best_label_gap : first.x + m.best_label_gap, first.y - m.best_label_rise,
             left ? "end" : "start", text_style(m),
             "best: " + best_fits(fits, summary.tied) + ", WSS " + fits[summary.tied.front()].field);
}

// The axes: fit numbers, one fit's room past the last so that no fit lies
// on the frame, and the WSS; each to a given range, and each made again
// with fewer ticks where a chart fitted to its page needs the room. Throws
// UsageError for --ylog and no WSS above 0.
void plan_axes(ChartPlan& plan, const FitSummary& summary, std::size_t count, const InputFile& file,
               const ChartOptions& options) {
  const AxisRange x_range = options.x_range.value_or(AxisRange{});
  const AxisRange y_range = options.y_range.value_or(AxisRange{});
  const Extent numbers{0.0, static_cast<double>(count + 1)};
  plan.x_maker = [numbers, x_range](int most) {
    return ranged_axis([most](Extent extent) { return make_whole_axis(extent, most); }, numbers, x_range.low,
                       x_range.high);
  };
  if (options.y_log && summary.wss.empty()) throw nothing_positive(file.name());
  const LogTicks ticks = options.y_log ? LogTicks::with_2_and_5 : LogTicks::powers;
  plan.y_maker = [&summary, ticks, y_range](int most) {
    const auto make = [&summary, ticks, most](Extent extent) {
      return summary.logarithmic ? make_log_axis(extent, ticks, most) : make_axis(extent, most);
    };
    return ranged_axis(make, summary.wss, y_range.low, y_range.high);
  };
  plan.x_axis = plan.x_maker(kMaxIntervals);
  plan.y_axis = plan.y_maker(kMaxIntervals);
  plan.clipped = options.x_range || options.y_range;
}

// The fits on the scale, over the band line; cut at the plot area's edges
// when a range is given.
void write_fits(std::string& out, const ChartFrame& chart_frame, const FitSummary& summary,
                const std::vector<Fit>& fits) {
  const ValueMapping& frame = chart_frame.mapping();
  if (summary.limit && summary.wss.low <= *summary.limit && *summary.limit <= summary.wss.high) {
    write_path(out, "within", across_path(frame, frame.y(*summary.limit)), within_line_style(frame.metrics));
  }
  std::string points;
  for (std::size_t i = 0; i < fits.size(); ++i) {
    if (summary.places[i] != FitPlace::on_scale) continue;
    append_diamond(points, frame.x(static_cast<double>(fits[i].number)), frame.y(fits[i].wss),
                   frame.metrics.fit_radius);
  }
  if (!points.empty()) write_path(out, "fits", points, fill_style(kFitColour));
  chart_frame.end_data(out);
}

// The fits off the scale on the plot's edges; on a clipped chart, only
// those of the fits the X range shows.
void write_off_scale(std::string& out, const ChartFrame& chart_frame, const FitSummary& summary,
                     const std::vector<Fit>& fits) {
  const ValueMapping& frame = chart_frame.mapping();
  std::string edges;
  std::string crosses;
  for (std::size_t i = 0; i < fits.size(); ++i) {
    const double x = frame.x(static_cast<double>(fits[i].number));
    if (chart_frame.clipped() && (x < frame.plot.left || x > frame.plot.right)) continue;
    switch (summary.places[i]) {
      case FitPlace::on_scale:
        break;
      case FitPlace::nan_top:
        append_cross(crosses, x, frame.plot.top, frame.metrics.mark_radius);
        break;
      case FitPlace::infinity_top:
        append_edge_triangle(edges, x, frame.plot.top, true, frame.metrics);
        break;
      case FitPlace::below_bottom:
        append_edge_triangle(edges, x, frame.plot.bottom, false, frame.metrics);
        break;
    }
  }
  if (!edges.empty()) write_path(out, "off-scale", edges, fill_style(kOffScaleColour));
  if (!crosses.empty()) write_path(out, "not-a-number", crosses, cross_style(kOffScaleColour, frame.metrics));
}

}  // namespace

void draw_fits_chart(const InputFile& file, const ChartOptions& options, ChartOutput& output) {
  const std::vector<Fit> fits = read_fits(file.fd(), file.name());
  const FitSummary summary =
      summarise_fits(fits, options.within ? std::optional<float>(options.within->value) : std::nullopt, options.y_log);

  ChartPlan plan;
  plan.title = options.title.value_or(std::string(without_final_extension(base_name(file.name()))));
  // The axes say what they show unless --xlabel and --ylabel say otherwise.
  plan.x_title = options.x_title.value_or("fit, in report order");
  plan.y_title = options.y_title.value_or(summary.logarithmic ? "WSS (log scale)" : "WSS");
  plan_axes(plan, summary, fits.size(), file, options);
  plan.legend = legend_items(fits, summary, options);
  size_chart(plan, options);
  const ChartFrame chart_frame(std::move(plan));

  std::string out;
  chart_frame.begin(out);
  write_fits(out, chart_frame, summary, fits);
  write_off_scale(out, chart_frame, summary, fits);
  if (summary.best) write_best(out, chart_frame, summary, fits);
  chart_frame.finish(out);
  output.write(out);
}

}  // namespace colplot
