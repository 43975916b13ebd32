#include "draw/fits_chart.hpp"

#include <string>
#include <utility>
#include <vector>

#include "chart/chart_names.hpp"
#include "chart/fit_summary.hpp"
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

// The label of the best fit above its mark: to its right, or to its left
// in the plot's right third.
void write_best(std::string& out, const ValueMapping& frame, const Fit& best, double x, double y) {
  const ChartMetrics& m = frame.metrics;
  std::string d;
  append_diamond(d, x, y, m.best_radius);
  write_path(out, "best", d, outline_style(kBestColour, m));
  const bool left = x > frame.plot.left + (frame.plot.right - frame.plot.left) * kBestLabelFlip;
  write_text(out, left ? x - m.best_label_gap : x + m.best_label_gap, y - m.best_label_rise, left ? "end" : "start",
             text_style(m), "best: fit " + std::to_string(best.number) + ", WSS " + best.field);
}

}  // namespace

void draw_fits_chart(const InputFile& file, const ChartOptions& options, ChartOutput& output) {
  const std::vector<Fit> fits = read_fits(file.fd(), file.name());
  const FitSummary summary =
      summarise_fits(fits, options.within ? std::optional<float>(options.within->value) : std::nullopt);

  ChartPlan plan;
  plan.title = options.title.value_or(std::string(without_final_extension(base_name(file.name()))));
  // The axes say what they show unless --xlabel and --ylabel say otherwise.
  plan.x_title = options.x_title.value_or("fit, in report order");
  plan.y_title = options.y_title.value_or(summary.logarithmic ? "WSS (log scale)" : "WSS");
  // One fit's room past the last, so that no fit lies on the frame.
  const Extent numbers{0.0, static_cast<double>(fits.size() + 1)};
  plan.x_maker = [numbers](int most) { return make_whole_axis(numbers, most); };
  plan.y_maker = [&summary](int most) {
    return summary.logarithmic ? make_log_axis(summary.wss, most) : make_axis(summary.wss, most);
  };
  plan.x_axis = plan.x_maker(kMaxIntervals);
  plan.y_axis = plan.y_maker(kMaxIntervals);
  plan.legend = legend_items(fits, summary, options);
  size_chart(plan, options);
  const ChartFrame chart_frame(std::move(plan));
  const ValueMapping& frame = chart_frame.mapping();

  std::string out;
  chart_frame.begin(out);
  if (summary.limit && summary.wss.low <= *summary.limit && *summary.limit <= summary.wss.high) {
    write_path(out, "within", across_path(frame, frame.y(*summary.limit)), within_line_style(frame.metrics));
  }
  std::string points;
  std::string edges;
  std::string crosses;
  for (std::size_t i = 0; i < fits.size(); ++i) {
    const double x = frame.x(static_cast<double>(fits[i].number));
    switch (summary.places[i]) {
      case FitPlace::on_scale:
        append_diamond(points, x, frame.y(fits[i].wss), frame.metrics.fit_radius);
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
  if (!points.empty()) write_path(out, "fits", points, fill_style(kFitColour));
  if (!edges.empty()) write_path(out, "off-scale", edges, fill_style(kOffScaleColour));
  if (!crosses.empty()) write_path(out, "not-a-number", crosses, cross_style(kOffScaleColour, frame.metrics));
  if (summary.best) {
    const std::size_t b = *summary.best;
    double y = frame.plot.top;
    if (summary.places[b] == FitPlace::on_scale) y = frame.y(fits[b].wss);
    if (summary.places[b] == FitPlace::below_bottom) y = frame.plot.bottom;
    write_best(out, frame, fits[b], frame.x(static_cast<double>(fits[b].number)), y);
  }
  chart_frame.finish(out);
  output.write(out);
}

}  // namespace colplot
