/*
 * Writes SVG elements as text onto the end of a caller's string, one element a line. A chart's
 * document is well-formed only when write_head comes first and write_end last. write_grid,
 * write_axes and write_legend each open and close a group whose stroke or text style the lines and
 * texts inside inherit, so the children carry only positions. Numbers go through attribute and
 * append_number, and outside text through append_xml_text.
 */
#include "svg/svg_elements.hpp"

#include "chart/text_wrap.hpp"
#include "svg/path_data.hpp"
#include "svg/style.hpp"
#include "svg/svg_number.hpp"
#include "svg/xml_text.hpp"

namespace colplot {
namespace {

// This has the same form as number_attribute in style.cpp, appended in place rather than returned.
void attribute(std::string& out, const char* name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  append_number(out, value);
  out += '"';
}

// A line element, left open for more attributes.
void open_line(std::string& out, double x1, double y1, double x2, double y2) {
  out += "<line";
  attribute(out, "x1", x1);
  attribute(out, "y1", y1);
  attribute(out, "x2", x2);
  attribute(out, "y2", y2);
}

void write_line(std::string& out, double x1, double y1, double x2, double y2, std::string_view attributes = {}) {
  open_line(out, x1, y1, x2, y2);
  out += attributes;
  out += "/>\n";
}

// Every swatch is legend_swatch wide, starting at x. Lines sit swatch_line_rise and boxes
// swatch_box_rise from the baseline, so they line up with the item's text. d is scratch path data
// for the cases drawn as paths.
void write_swatch(std::string& out, const LegendItem& item, double x, double baseline, const ChartMetrics& m) {
  const double line_y = baseline - m.swatch_line_rise;
  const double middle = x + m.legend_swatch / 2;
  const double swatch = m.legend_swatch;
  std::string d;
  switch (item.swatch) {
    case Swatch::thin_line:
      write_line(out, x, line_y, x + swatch, line_y, swatch_line_style(item.colour, m.thin_swatch_width));
      return;
    case Swatch::bold_line:
      write_line(out, x, line_y, x + swatch, line_y, swatch_line_style(item.colour, m.bold_swatch_width));
      return;
    case Swatch::band:
      write_box(out, x, baseline - m.swatch_box_rise, swatch, m.swatch_box_height, swatch_box_style(item.colour));
      return;
    case Swatch::condition:
      // The box goes first so the bold line is drawn over it.
      write_box(out, x, baseline - m.swatch_box_rise, swatch, m.swatch_box_height, swatch_box_style(item.colour));
      write_line(out, x, line_y, x + swatch, line_y, swatch_line_style(item.colour, m.bold_swatch_width));
      return;
    case Swatch::fit:
      append_diamond(d, middle, line_y, m.fit_radius);
      write_path(out, {}, d, fill_style(item.colour));
      return;
    case Swatch::best:
      append_diamond(d, middle, line_y, m.best_swatch_radius);
      write_path(out, {}, d, outline_style(item.colour, m));
      return;
    case Swatch::within:
      // A relative h gives a horizontal stroke one swatch wide, dashed by within_line_style.
      d += "M";
      append_number(d, x);
      d += " ";
      append_number(d, line_y);
      d += "h";
      append_number(d, swatch);
      write_path(out, {}, d, within_line_style(m));
      return;
    case Swatch::off_scale:
      // Its base lies on the baseline itself, pointing upward.
      append_edge_triangle(d, middle, baseline, true, m);
      write_path(out, {}, d, fill_style(item.colour));
      return;
    // Nothing is drawn; write_legend still writes the item's text.
    case Swatch::none:
      return;
    case Swatch::marked_run:
      write_line(out, x, line_y, x + swatch, line_y,
                 swatch_line_style(item.colour, m.bold_swatch_width) + dashes_style(item.dashes, m));
      return;
  }
}

}  // namespace

void write_box(std::string& out, double x, double y, double width, double height, std::string_view attributes) {
  out += "<rect";
  attribute(out, "x", x);
  attribute(out, "y", y);
  attribute(out, "width", width);
  attribute(out, "height", height);
  out += attributes;
  out += "/>\n";
}

void write_text(std::string& out, double x, double y, std::string_view anchor, std::string_view attributes,
                std::string_view text) {
  out += "<text";
  attribute(out, "x", x);
  attribute(out, "y", y);
  // start is SVG's default anchor, so it needs no attribute.
  if (anchor != "start") {
    out += " text-anchor=\"";
    out += anchor;
    out += '"';
  }
  out += attributes;
  out += '>';
  append_xml_text(out, text);
  out += "</text>\n";
}

// The svg element's width or height, in the metrics' unit.
void size_attribute(std::string& out, const char* name, double value, std::string_view unit) {
  attribute(out, name, value);
  // attribute ends with the closing quote, so the unit goes just before it: width 10 with unit
  // "cm" gives width="10cm".
  out.insert(out.size() - 1, unit);
}

void write_head(std::string& out, std::string_view title, const ChartMetrics& m) {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  size_attribute(out, "width", m.svg_width, m.svg_unit);
  size_attribute(out, "height", m.svg_height, m.svg_unit);
  out += " viewBox=\"0 0 ";
  // The viewBox is in picture units while width and height are in svg_unit, so the viewer scales
  // the whole drawing to the given size.
  append_number(out, m.picture_width);
  out += ' ';
  append_number(out, m.picture_height);
  out += "\">\n<title>";
  append_xml_text(out, title);
  out += "</title>\n";
  // The background rect covers the whole viewBox, beneath everything written after it.
  write_box(out, 0, 0, m.picture_width, m.picture_height, " fill=\"" + std::string(kBackgroundColour) + "\"");
}

void write_grid(std::string& out, const ValueMapping& frame, const Axis& x_axis, const Axis& y_axis) {
  out += "<g id=\"grid\"" + stroke_style(kGridColour, frame.metrics) + ">\n";
  // Each X tick gives a vertical line and each Y tick a horizontal one, spanning the plot area.
  for (const Tick& tick : x_axis.ticks)
    write_line(out, frame.x(tick.value), frame.plot.top, frame.x(tick.value), frame.plot.bottom);
  for (const Tick& tick : y_axis.ticks)
    write_line(out, frame.plot.left, frame.y(tick.value), frame.plot.right, frame.y(tick.value));
  out += "</g>\n";
}

void write_axes(std::string& out, const ValueMapping& frame, const Axis& x_axis, const Axis& y_axis) {
  const ChartMetrics& m = frame.metrics;
  write_box(out, frame.plot.left, frame.plot.top, frame.plot.right - frame.plot.left,
            frame.plot.bottom - frame.plot.top, " fill=\"none\"" + stroke_style(kInkColour, m));
  out += "<g id=\"ticks\"" + stroke_style(kInkColour, m) + ">\n";
  for (const Tick& tick : x_axis.ticks) {
    // X ticks run from the bottom edge to bottom + tick_length, and Y ticks run from left -
    // tick_length to the left edge.
    write_line(out, frame.x(tick.value), frame.plot.bottom, frame.x(tick.value), frame.plot.bottom + m.tick_length);
  }
  for (const Tick& tick : y_axis.ticks) {
    write_line(out, frame.plot.left - m.tick_length, frame.y(tick.value), frame.plot.left, frame.y(tick.value));
  }
  out += "</g>\n";
  out += "<g id=\"tick-labels\"" + text_style(m) + ">\n";
  for (const Tick& tick : x_axis.ticks)
    write_text(out, frame.x(tick.value), frame.plot.bottom + m.x_label_drop, "middle", {}, tick.label);
  for (const Tick& tick : y_axis.ticks) {
    // Y labels are anchored at their end, y_label_gap from the left edge, so their right edges
    // line up; each is moved by y_label_rise from its tick's height.
    write_text(out, frame.plot.left - m.y_label_gap, frame.y(tick.value) + m.y_label_rise, "end", {}, tick.label);
  }
  out += "</g>\n";
}

void write_titles(std::string& out, const ChartGeometry& layout) {
  const ChartMetrics& m = layout.metrics;
  for (std::size_t i = 0; i < layout.title.size(); ++i) {
    write_text(out, m.title_x, layout.title_baseline(i), "middle", title_style(m), layout.title[i]);
  }
  for (std::size_t i = 0; i < layout.x_title.size(); ++i) {
    write_text(out, layout.middle_x(), layout.x_title_baseline(i), "middle", text_style(m), layout.x_title[i]);
  }
  for (std::size_t i = 0; i < layout.y_title.size(); ++i) {
    // Turned a quarter left about its own anchor point.
    const double x = layout.y_title_baseline(i);
    const double y = layout.middle_y();
    std::string turn = " transform=\"rotate(-90 ";
    append_number(turn, x);
    turn += ' ';
    append_number(turn, y);
    turn += ")\"";
    write_text(out, x, y, "middle", text_style(m) + turn, layout.y_title[i]);
  }
}

void write_end(std::string& out) { out += "</svg>\n"; }

void write_path(std::string& out, std::string_view id, std::string_view d, std::string_view style) {
  out += "<path";
  if (!id.empty()) {
    out += " id=\"";
    out += id;
    out += '"';
  }
  out += " d=\"";
  out += d;
  out += '"';
  out += style;
  out += "/>\n";
}

void write_titled_path(std::string& out, std::string_view id, std::string_view d, std::string_view style,
                       std::string_view title) {
  write_path(out, id, d, style);
  // write_path ends with "/>" and a newline, three bytes, which are cut so the element can be
  // reopened with a child; this depends on write_path's ending.
  out.resize(out.size() - 3);  // the "/>" of an empty element and the line end
  out += "><title>";
  append_xml_text(out, title);
  out += "</title></path>\n";
}

std::vector<LegendEntry> legend_entries(const std::vector<LegendItem>& items, const ChartMetrics& m) {
  std::vector<LegendEntry> entries;
  entries.reserve(items.size());
  for (const LegendItem& item : items)
    entries.push_back(LegendEntry{m.text_width(item.text, TextFace::plain), item.row_start});
  return entries;
}

void write_legend(std::string& out, const ChartGeometry& layout, const std::vector<LegendItem>& items) {
  const ChartMetrics& m = layout.metrics;
  out += "<g id=\"legend\"" + text_style(m) + ">\n";
  // The loop is bounded by both sizes: items beyond the places the layout made are not written.
  for (std::size_t i = 0; i < items.size() && i < layout.legend.size(); ++i) {
    const LegendPlace& place = layout.legend[i];
    write_swatch(out, items[i], place.x, place.baseline, m);
    // The text starts legend_text_gap after the swatch's right end.
    write_text(out, place.x + m.legend_swatch + m.legend_text_gap, place.baseline, "start", {}, items[i].text);
  }
  out += "</g>\n";
}

}  // namespace colplot
