#include "svg/svg_elements.hpp"

#include "chart/text_wrap.hpp"
#include "svg/path_data.hpp"
#include "svg/style.hpp"
#include "svg/svg_number.hpp"
#include "svg/xml_text.hpp"

namespace colplot {
namespace {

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

void write_swatch(std::string& out, const LegendItem& item, double x, double baseline) {
  const double line_y = baseline - kSwatchLineRise;
  const double middle = x + kLegendSwatch / 2;
  std::string d;
  switch (item.swatch) {
    case Swatch::thin_line:
      write_line(out, x, line_y, x + kLegendSwatch, line_y, swatch_line_style(item.colour, kThinSwatchWidth));
      return;
    case Swatch::bold_line:
      write_line(out, x, line_y, x + kLegendSwatch, line_y, swatch_line_style(item.colour, kBoldSwatchWidth));
      return;
    case Swatch::band:
      write_box(out, x, baseline - kSwatchBoxRise, kLegendSwatch, kSwatchBoxHeight, swatch_box_style(item.colour));
      return;
    case Swatch::condition:
      write_box(out, x, baseline - kSwatchBoxRise, kLegendSwatch, kSwatchBoxHeight, swatch_box_style(item.colour));
      write_line(out, x, line_y, x + kLegendSwatch, line_y, swatch_line_style(item.colour, kBoldSwatchWidth));
      return;
    case Swatch::fit:
      append_diamond(d, middle, line_y, kFitRadius);
      write_path(out, {}, d, fill_style(item.colour));
      return;
    case Swatch::best:
      append_diamond(d, middle, line_y, kBestSwatchRadius);
      write_path(out, {}, d, outline_style(item.colour));
      return;
    case Swatch::within:
      d += "M";
      append_number(d, x);
      d += " ";
      append_number(d, line_y);
      d += "h";
      append_number(d, kLegendSwatch);
      write_path(out, {}, d, within_line_style());
      return;
    case Swatch::off_scale:
      append_edge_triangle(d, middle, baseline, true);
      write_path(out, {}, d, fill_style(item.colour));
      return;
    case Swatch::none:
      return;
    case Swatch::marked_run:
      write_line(out, x, line_y, x + kLegendSwatch, line_y,
                 swatch_line_style(item.colour, kBoldSwatchWidth) + dashes_style(item.dashes));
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

void write_head(std::string& out, std::string_view title) {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  attribute(out, "width", kPictureWidth);
  attribute(out, "height", kPictureHeight);
  out += " viewBox=\"0 0 " + std::to_string(kPictureWidth) + " " + std::to_string(kPictureHeight) + "\">\n<title>";
  append_xml_text(out, title);
  out += "</title>\n";
  write_box(out, 0, 0, kPictureWidth, kPictureHeight, " fill=\"" + std::string(kBackgroundColour) + "\"");
}

void write_grid(std::string& out, const ValueMapping& frame, const Axis& x_axis, const Axis& y_axis) {
  out += "<g id=\"grid\"" + stroke_style(kGridColour) + ">\n";
  for (const Tick& tick : x_axis.ticks)
    write_line(out, frame.x(tick.value), frame.plot.top, frame.x(tick.value), frame.plot.bottom);
  for (const Tick& tick : y_axis.ticks)
    write_line(out, frame.plot.left, frame.y(tick.value), frame.plot.right, frame.y(tick.value));
  out += "</g>\n";
}

void write_axes(std::string& out, const ValueMapping& frame, const Axis& x_axis, const Axis& y_axis) {
  write_box(out, frame.plot.left, frame.plot.top, frame.plot.right - frame.plot.left,
            frame.plot.bottom - frame.plot.top, " fill=\"none\"" + stroke_style(kInkColour));
  out += "<g id=\"ticks\"" + stroke_style(kInkColour) + ">\n";
  for (const Tick& tick : x_axis.ticks) {
    write_line(out, frame.x(tick.value), frame.plot.bottom, frame.x(tick.value), frame.plot.bottom + kTickLength);
  }
  for (const Tick& tick : y_axis.ticks) {
    write_line(out, frame.plot.left - kTickLength, frame.y(tick.value), frame.plot.left, frame.y(tick.value));
  }
  out += "</g>\n";
  out += "<g id=\"tick-labels\"" + text_style() + ">\n";
  for (const Tick& tick : x_axis.ticks)
    write_text(out, frame.x(tick.value), frame.plot.bottom + kXLabelDrop, "middle", {}, tick.label);
  for (const Tick& tick : y_axis.ticks) {
    write_text(out, frame.plot.left - kYLabelGap, frame.y(tick.value) + kYLabelRise, "end", {}, tick.label);
  }
  out += "</g>\n";
}

void write_titles(std::string& out, const ChartGeometry& layout) {
  for (std::size_t i = 0; i < layout.title.size(); ++i) {
    write_text(out, kTitleX, layout.title_baseline(i), "middle", title_style(), layout.title[i]);
  }
  for (std::size_t i = 0; i < layout.x_title.size(); ++i) {
    write_text(out, layout.middle_x(), layout.x_title_baseline(i), "middle", text_style(), layout.x_title[i]);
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
    write_text(out, x, y, "middle", text_style() + turn, layout.y_title[i]);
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
  out.resize(out.size() - 3);  // the "/>" of an empty element and the line end
  out += "><title>";
  append_xml_text(out, title);
  out += "</title></path>\n";
}

std::vector<LegendEntry> legend_entries(const std::vector<LegendItem>& items) {
  std::vector<LegendEntry> entries;
  entries.reserve(items.size());
  for (const LegendItem& item : items)
    entries.push_back(LegendEntry{text_width(item.text, kCharWidth), item.row_start});
  return entries;
}

void write_legend(std::string& out, const ChartGeometry& layout, const std::vector<LegendItem>& items) {
  out += "<g id=\"legend\"" + text_style() + ">\n";
  for (std::size_t i = 0; i < items.size() && i < layout.legend.size(); ++i) {
    const LegendPlace& place = layout.legend[i];
    write_swatch(out, items[i], place.x, place.baseline);
    write_text(out, place.x + kLegendSwatch + kLegendTextGap, place.baseline, "start", {}, items[i].text);
  }
  out += "</g>\n";
}

}  // namespace colplot
