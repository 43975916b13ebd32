/*
 * Builds an SVG chart of one or more tables in a string buffer and hands it to the byte sink in
 * pieces. The chart frame supplies the opening and closing parts, the value mapping and the text
 * metrics. Each drawing call appends elements to out_, and the larger ones flush it once it holds
 * 64 KiB. Runs and averages drawn after keep_lines() are also kept as polylines in plot
 * coordinates, so marks() can place its labels clear of them. Those labels are built apart in
 * mark_labels_ until finish() passes them to the frame and sends the rest.
 */
#include "svg/table_chart_writer.hpp"

#include <cmath>
#include <utility>

#include "chart/text_wrap.hpp"
#include "svg/path_data.hpp"
#include "svg/svg_number.hpp"
#include "svg/xml_text.hpp"

namespace colplot {
namespace {

// Flushing is checked only after an element is appended, so out_ can pass 65536 bytes by up to one
// element before it is sent.
constexpr std::size_t kFlushSize = std::size_t{1} << 16;

// From the run's point to the edge of its label's box.
std::string leader_path(const MarkLabelPlace& place) {
  // Writes an absolute move to the run's point and a line to the label's box, as "M", from.x, a
  // space, from.y, "L", to.x, a space, to.y, with the numbers formatted by append_number.
  std::string d = "M";
  append_number(d, place.from.x);
  d += ' ';
  append_number(d, place.from.y);
  d += 'L';
  append_number(d, place.to.x);
  d += ' ';
  append_number(d, place.to.y);
  return d;
}

}  // namespace

// hues_ is indexed by table number, so every table passed to band, series_begin and average must
// be below its size; its size alone decides whether ids get a suffix.
TableChartWriter::TableChartWriter(ByteSink sink, ChartPlan plan, std::vector<Hues> hues)
    : sink_(std::move(sink)), frame_(std::move(plan)), hues_(std::move(hues)) {}

// With three hues, table 0 and "band" give "band-1"; with one hue, the same call gives "band".
std::string TableChartWriter::id(std::string_view what, std::size_t table) const {
  std::string name(what);
  // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict, wrongly) on
  // the temporary a "-" + string concatenation builds here.
  if (hues_.size() > 1) {
    name += '-';
    name += std::to_string(table + 1);
  }
  return name;
}

void TableChartWriter::flush_when_full() {
  if (out_.size() >= kFlushSize) {
    sink_(out_);
    out_.clear();
  }
}

// Nothing reaches the sink here; the frame's opening waits in out_ until a flush or finish().
void TableChartWriter::begin() { frame_.begin(out_); }

void TableChartWriter::band(std::size_t table, std::span<const float> x, std::span<const float> average,
                            std::span<const float> spread, std::string_view title) {
  const std::string d = band_path(frame_.mapping(), x, average, spread);
  // An empty path from band_path, meaning no point was usable, writes no element at all.
  if (!d.empty()) write_titled_path(out_, id("band", table), d, band_style(hues_[table].band), title);
  flush_when_full();
}

void TableChartWriter::series_begin(std::size_t table) {
  // The group carries the series stroke, so the bare paths written by series() inherit it;
  // series_end() must close the group.
  out_ += "<g id=\"" + id("series", table) + "\"" + series_style(hues_[table].series, frame_.metrics()) + ">\n";
}

void TableChartWriter::keep_line(std::span<const float> x, std::span<const float> y) {
  // Until keep_lines() is called, nothing is kept, and earlier runs are not seen by the label
  // placement in marks().
  if (!keep_lines_) return;
  const ValueMapping& mapping = frame_.mapping();
  PlotLine line;
  // The loop goes one step past the shorter span, so that last step is never drawn and closes any
  // stretch still open. With 3 points, p = 3 pushes the line.
  for (std::size_t p = 0; p <= x.size() && p <= y.size(); ++p) {
    // A gap, or the end, closes a stretch.
    const bool drawn = p < x.size() && p < y.size() && usable(x[p]) && usable(y[p]) && mapping.shows_y(y[p]);
    const PlotPoint point = drawn ? PlotPoint{mapping.x(x[p]), mapping.y(y[p])} : PlotPoint{};
    // A point the mapping sends to infinity or NaN breaks the stretch just as an unusable cell
    // does.
    if (drawn && std::isfinite(point.x) && std::isfinite(point.y)) {
      line.push_back(point);
    } else if (!line.empty()) {
      // clear() leaves the moved-from vector in a known empty state before the next stretch is
      // gathered.
      lines_.push_back(std::move(line));
      line.clear();
    }
  }
}

void TableChartWriter::series(std::span<const float> x, std::span<const float> row, std::string_view title) {
  keep_line(x, row);
  // The start is remembered so the opening of an element whose trace turns out empty can be taken
  // back.
  const std::size_t start = out_.size();
  out_ += "<path d=\"";
  const std::size_t path_start = out_.size();
  append_trace(out_, frame_.mapping(), x, row);
  if (out_.size() == path_start) {
    out_.resize(start);  // nothing usable: no element
    return;
  }
  // The title is escaped as XML text, so any bytes of a file name give well-formed markup.
  out_ += "\"><title>";
  append_xml_text(out_, title);
  out_ += "</title></path>\n";
  flush_when_full();
}

void TableChartWriter::series_end() { out_ += "</g>\n"; }

void TableChartWriter::average(std::size_t table, std::span<const float> x, std::span<const float> average,
                               std::string_view title) {
  keep_line(x, average);
  std::string d;
  append_trace(d, frame_.mapping(), x, average);
  // The trace is built in its own string, so an average with no usable point leaves nothing
  // behind; this call does not flush.
  if (!d.empty())
    write_titled_path(out_, id("average", table), d, average_style(hues_[table].average, frame_.metrics()), title);
}

// x is indexed by each run's table, so it needs an entry for every table a run names. Mark ids
// count from 1 in run order.
void TableChartWriter::marks(const std::vector<std::span<const float>>& x, const std::vector<MarkedRun>& runs) {
  const ValueMapping& mapping = frame_.mapping();
  const ChartMetrics& m = frame_.metrics();
  std::vector<MarkLabelRequest> requests;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const MarkedRun& run = runs[i];
    const std::span<const float> run_x = x[run.table];
    std::string d;
    append_trace(d, mapping, run_x, run.cells);
    if (!d.empty()) {
      write_titled_path(out_, "mark-" + std::to_string(i + 1), d, mark_style(run.stroke.colour, run.stroke.dashes, m),
                        run.label);
    }
    MarkLabelRequest request;
    request.text_width = m.text_width(run.label, TextFace::mark_label);
    for (std::size_t p = 0; p < run_x.size() && p < run.cells.size(); ++p) {
      // A point enters the placement by the same test as in keep_line, less the finiteness check.
      if (!usable(run_x[p]) || !usable(run.cells[p]) || !mapping.shows_y(run.cells[p])) continue;
      request.points.push_back({mapping.x(run_x[p]), mapping.y(run.cells[p])});
    }
    // A request is pushed for every run, even one with no points, so places[i] below is read by
    // the same index as runs[i].
    requests.push_back(std::move(request));
  }
  const std::vector<MarkLabelPlace> places = place_mark_labels(mapping.plot, requests, lines_, m);
  // With no runs, no labels group is written at all.
  if (runs.empty()) return;
  mark_labels_ += "<g id=\"mark-labels\">\n";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const MarkLabelPlace& place = places[i];
    const std::string_view colour = runs[i].stroke.colour;
    if (place.leader) write_path(mark_labels_, {}, leader_path(place), leader_style(colour, m));
    // The box extends pad past the text on both sides, from rise above to drop below the baseline.
    // With x 100, pad 3, baseline 50, rise 10, drop 4 and width 40, it is at (97, 40), 46 by 14.
    write_box(mark_labels_, place.x - m.mark_label_pad, place.baseline - m.mark_label_rise,
              requests[i].text_width + 2 * m.mark_label_pad, m.mark_label_rise + m.mark_label_drop,
              mark_label_box_style());
    write_text(mark_labels_, place.x, place.baseline, "start", mark_label_style(colour, m), runs[i].label);
  }
  mark_labels_ += "</g>\n";
}

// Must come last: the frame ends the data, adds the kept labels after its own parts, and the whole
// remaining buffer goes to the sink.
void TableChartWriter::finish() {
  frame_.end_data(out_);
  frame_.finish(out_, mark_labels_);
  sink_(out_);
  out_.clear();
}

}  // namespace colplot
