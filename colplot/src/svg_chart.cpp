/*
 * Writes a chart of a single table as an SVG document of 800 by 500 units, built in the string
 * out_ and sent to the sink whenever it reaches 64 KiB and at the end. begin() writes the header,
 * the background and the grid; band(), the series group and average() add the data paths; finish()
 * draws the frame, ticks, tick labels, heading and legend over them and sends the rest. frame_,
 * built from the two stored axes, maps data values to picture coordinates. The title is escaped
 * once, at construction, and used both in the title element and in the heading.
 */
#include "colplot/svg_chart.hpp"

#include <algorithm>
#include <utility>

#include "colplot/cell_value.hpp"
#include "colplot/svg_number.hpp"
#include "colplot/xml_text.hpp"

namespace colplot {
namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;
// A band of one isolated point is drawn as a bar 6 units wide.
constexpr double kBarHalfWidth = 3;
// The diamond's offsets are written out as a literal in trace(), so changing this radius alone
// does not change the diamond.
constexpr double kMarkRadius = 3;  // matches the "l3 -3 3 3 -3 3Z" of a lone point
// The same colours also appear as literals inside the style strings below. The legend draws from
// these constants, so a colour must be changed in both places.
constexpr char kSeriesColour[] = "#7d8a99";
constexpr char kAverageColour[] = "#b8322a";
constexpr char kBandColour[] = "#e07b53";
constexpr char kSeriesStyle[] =
    " fill=\"none\" stroke=\"#7d8a99\" stroke-opacity=\"0.7\" stroke-width=\"0.8\""
    " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
constexpr char kAverageStyle[] =
    " fill=\"none\" stroke=\"#b8322a\" stroke-width=\"2.5\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
constexpr char kBandStyle[] = " fill=\"#e07b53\" fill-opacity=\"0.3\" stroke=\"none\"";
constexpr char kTextStyle[] = " font-family=\"sans-serif\" font-size=\"12\" fill=\"#333333\"";

// Each attribute starts with a space, so calls can be chained after an open tag name.
void attribute(std::string& out, const char* name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  append_number(out, value);
  out += '"';
}

// A line element, left open for more attributes.
void open_line(std::string& out, double x1, double y1, double x2, double y2) {
  // The caller closes the element with "/>", or adds attributes first.
  out += "<line";
  attribute(out, "x1", x1);
  attribute(out, "y1", y1);
  attribute(out, "x2", x2);
  attribute(out, "y2", y2);
}

// Calls draw(begin, end) for every maximal run of positions where usable_at
// holds, in order.
template <typename Usable, typename Draw>
void for_each_run(std::size_t count, Usable usable_at, Draw draw) {
  // For usable positions F T T F T F, this calls draw(1, 3) and then draw(4, 5). The inner scan
  // starts at p, which is already known to be usable.
  for (std::size_t p = 0; p < count;) {
    if (!usable_at(p)) {
      ++p;
      continue;
    }
    std::size_t end = p;
    while (end < count && usable_at(end)) ++end;
    draw(p, end);
    p = end;
  }
}

}  // namespace

ChartWriter::ChartWriter(Sink sink, Axis x_axis, Axis y_axis, std::string_view title)
    : sink_(std::move(sink)), x_axis_(std::move(x_axis)), y_axis_(std::move(y_axis)), frame_(x_axis_, y_axis_) {
  append_xml_text(title_, title);
}

void ChartWriter::flush_when_full() {
  if (out_.size() >= kFlushSize) {
    sink_(out_);
    out_.clear();
  }
}

// Each x tick gives a vertical grid line from top to bottom of the frame, and each y tick a
// horizontal one across it.
void ChartWriter::begin() {
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  attribute(out_, "width", kPictureWidth);
  attribute(out_, "height", kPictureHeight);
  out_ += " viewBox=\"0 0 800 500\">\n<title>" + title_ + "</title>\n";
  out_ += "<rect x=\"0\" y=\"0\" width=\"800\" height=\"500\" fill=\"#ffffff\"/>\n";
  out_ += "<g id=\"grid\" stroke=\"#e4e7eb\" stroke-width=\"1\">\n";
  for (const Tick& tick : x_axis_.ticks) {
    open_line(out_, frame_.x(tick.value), frame_.top, frame_.x(tick.value), frame_.bottom);
    out_ += "/>\n";
  }
  for (const Tick& tick : y_axis_.ticks) {
    open_line(out_, frame_.left, frame_.y(tick.value), frame_.right, frame_.y(tick.value));
    out_ += "/>\n";
  }
  out_ += "</g>\n";
}

// Appends the mapped point as "x y", with no leading separator.
void ChartWriter::point(std::string& out, double x, double y) const {
  append_number(out, frame_.x(x));
  out += ' ';
  append_number(out, frame_.y(y));
}

void ChartWriter::band(const std::vector<float>& x, const std::vector<float>& average,
                       const std::vector<float>& std_dev) {
  // Only the common length of the three rows is drawn.
  const std::size_t count = std::min({x.size(), average.size(), std_dev.size()});
  auto in_band = [&](std::size_t p) { return usable(x[p]) && usable(average[p]) && usable(std_dev[p]); };
  // The edges are summed in double, not float.
  auto upper = [&](std::size_t p) { return static_cast<double>(average[p]) + static_cast<double>(std_dev[p]); };
  auto lower = [&](std::size_t p) { return static_cast<double>(average[p]) - static_cast<double>(std_dev[p]); };
  std::string d;
  for_each_run(count, in_band, [&](std::size_t p, std::size_t end) {
    d += 'M';
    // A run of one point becomes a rectangle. At centre 100 it traces 97 to 103 across and upper
    // to lower down, then closes with Z.
    if (end - p == 1) {
      const double centre = frame_.x(x[p]);
      append_number(d, centre - kBarHalfWidth);
      d += ' ';
      append_number(d, frame_.y(upper(p)));
      d += 'H';
      append_number(d, centre + kBarHalfWidth);
      d += 'V';
      append_number(d, frame_.y(lower(p)));
      d += 'H';
      append_number(d, centre - kBarHalfWidth);
    } else {
      // Longer runs trace the upper edge left to right and the lower edge back right to left, so Z
      // closes one polygon per run.
      for (std::size_t q = p; q < end; ++q) {
        if (q != p) d += ' ';
        point(d, x[q], upper(q));
      }
      // Counts down from end - 1 to p inclusive, and stays correct for p = 0 with an unsigned
      // index.
      for (std::size_t q = end; q-- > p;) {
        d += ' ';
        point(d, x[q], lower(q));
      }
    }
    d += 'Z';
  });
  // All runs share one path with the id "band".
  if (!d.empty()) out_ += "<path id=\"band\" d=\"" + d + "\"" + kBandStyle + "/>\n";
  flush_when_full();
}

// Appends only path data, straight into out_; the caller opens and closes the element and chooses
// count.
void ChartWriter::trace(const std::vector<float>& x, const std::vector<float>& y, std::size_t count) {
  auto good = [&](std::size_t p) { return usable(x[p]) && usable(y[p]); };
  for_each_run(count, good, [&](std::size_t p, std::size_t end) {
    out_ += 'M';
    if (end - p == 1) {
      // A point alone: a small diamond around it.
      append_number(out_, frame_.x(x[p]) - kMarkRadius);
      out_ += ' ';
      append_number(out_, frame_.y(y[p]));
      out_ += "l3 -3 3 3 -3 3Z";
      // This return ends only this run's callback; for_each_run goes on to the next run.
      return;
    }
    for (std::size_t q = p; q < end; ++q) {
      if (q != p) out_ += ' ';
      point(out_, x[q], y[q]);
    }
  });
}

void ChartWriter::series_begin() { out_ += std::string("<g id=\"series\"") + kSeriesStyle + ">\n"; }

void ChartWriter::series(const std::vector<float>& x, const std::vector<float>& row) {
  // The row's last two cells are left out of the trace.
  const std::size_t count = std::min(x.size(), row.size() - 2);
  const std::size_t start = out_.size();
  out_ += "<path d=\"";
  const std::size_t path_start = out_.size();
  trace(x, row, count);
  // If the trace added nothing, the already written "<path d=\"" is removed, so no empty element
  // is left.
  if (out_.size() == path_start) {
    out_.resize(start);  // nothing usable: no element
    return;
  }
  out_ += "\"/>\n";
  flush_when_full();
}

void ChartWriter::series_end() { out_ += "</g>\n"; }

void ChartWriter::average(const std::vector<float>& x, const std::vector<float>& average) {
  const std::size_t start = out_.size();
  out_ += "<path id=\"average\" d=\"";
  const std::size_t path_start = out_.size();
  trace(x, average, std::min(x.size(), average.size()));
  if (out_.size() == path_start) {
    out_.resize(start);
    return;
  }
  // Unlike series(), this call does not flush.
  out_ += std::string("\"") + kAverageStyle + "/>\n";
}

// Tick marks stand 5 units outside the frame. X labels are centred 19 below it, and y labels end 8
// left of it, lowered 4 to sit level with their tick. The labels are inserted as they are, without
// escaping.
void ChartWriter::axes() {
  out_ += "<rect";
  attribute(out_, "x", frame_.left);
  attribute(out_, "y", frame_.top);
  attribute(out_, "width", frame_.right - frame_.left);
  attribute(out_, "height", frame_.bottom - frame_.top);
  out_ += " fill=\"none\" stroke=\"#333333\" stroke-width=\"1\"/>\n";
  out_ += "<g id=\"ticks\" stroke=\"#333333\" stroke-width=\"1\">\n";
  for (const Tick& tick : x_axis_.ticks) {
    open_line(out_, frame_.x(tick.value), frame_.bottom, frame_.x(tick.value), frame_.bottom + 5);
    out_ += "/>\n";
  }
  for (const Tick& tick : y_axis_.ticks) {
    open_line(out_, frame_.left - 5, frame_.y(tick.value), frame_.left, frame_.y(tick.value));
    out_ += "/>\n";
  }
  out_ += "</g>\n";
  out_ += std::string("<g id=\"tick-labels\"") + kTextStyle + ">\n";
  for (const Tick& tick : x_axis_.ticks) {
    out_ += "<text";
    attribute(out_, "x", frame_.x(tick.value));
    attribute(out_, "y", frame_.bottom + 19);
    out_ += " text-anchor=\"middle\">" + tick.label + "</text>\n";
  }
  for (const Tick& tick : y_axis_.ticks) {
    out_ += "<text";
    attribute(out_, "x", frame_.left - 8);
    attribute(out_, "y", frame_.y(tick.value) + 4);
    out_ += " text-anchor=\"end\">" + tick.label + "</text>\n";
  }
  out_ += "</g>\n";
}

// There are three entries, at the frame's left edge, 150 and 300 units to its right, on baseline
// 468. Each text starts 30 units after its swatch's left edge.
void ChartWriter::legend(long series_count) {
  constexpr double kBaseline = 468;
  constexpr double kSwatch = 24;
  // Each entry: a swatch, then its text 6 units after it.
  auto text = [this](double x, const std::string& words) {
    out_ += "<text";
    attribute(out_, "x", x + kSwatch + 6);
    attribute(out_, "y", kBaseline);
    out_ += ">" + words + "</text>\n";
  };
  auto line_swatch = [this](double x, const char* colour, const char* width) {
    open_line(out_, x, kBaseline - 4, x + kSwatch, kBaseline - 4);
    out_ += std::string(" stroke=\"") + colour + "\" stroke-width=\"" + width + "\"/>\n";
  };
  const double series_x = frame_.left;
  const double average_x = frame_.left + 150;
  const double band_x = frame_.left + 300;
  out_ += std::string("<g id=\"legend\"") + kTextStyle + ">\n";
  line_swatch(series_x, kSeriesColour, "1.5");
  text(series_x, std::to_string(series_count) + " series");
  line_swatch(average_x, kAverageColour, "2.5");
  text(average_x, "average");
  out_ += "<rect";
  attribute(out_, "x", band_x);
  attribute(out_, "y", kBaseline - 10);
  // The band swatch is a rectangle from 10 units above the baseline to 2 below it, in the band's
  // colour and opacity.
  out_ += std::string(" width=\"24\" height=\"12\" fill=\"") + kBandColour + "\" fill-opacity=\"0.3\"/>\n";
  text(band_x, "\xC2\xB1 1 std dev");
  out_ += "</g>\n";
}

// The frame and labels come after the data, so they are painted over it. Must be the last call,
// since it closes the svg element and sends all the rest.
void ChartWriter::finish(long series_count) {
  axes();
  out_ += "<text x=\"400\" y=\"30\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"16\""
          " font-weight=\"bold\" fill=\"#222222\">" +
          title_ + "</text>\n";
  legend(series_count);
  out_ += "</svg>\n";
  sink_(out_);
  out_.clear();
}

}  // namespace colplot
