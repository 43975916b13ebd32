#include "svg/style.hpp"

#include "svg/svg_number.hpp"

namespace colplot {
namespace {

// " NAME=\"VALUE\"" for a number.
std::string number_attribute(const char* name, double value) {
  std::string out = " ";
  out += name;
  out += "=\"";
  append_number(out, value);
  out += '"';
  return out;
}

std::string stroke_line(std::string_view colour, double width) {
  return " fill=\"none\" stroke=\"" + std::string(colour) + "\"" + number_attribute("stroke-width", width) +
         " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

}  // namespace

std::string series_style(std::string_view colour, const ChartMetrics& m) {
  return " fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-opacity=\"0.7\"" +
         number_attribute("stroke-width", m.series_width) + " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string average_style(std::string_view colour, const ChartMetrics& m) {
  return stroke_line(colour, m.average_width);
}

std::string band_style(std::string_view colour) {
  return " fill=\"" + std::string(colour) + "\" fill-opacity=\"0.3\" stroke=\"none\"";
}

std::string mark_style(std::string_view colour, const ChartMetrics& m) { return stroke_line(colour, m.mark_width); }

std::string mark_label_style(std::string_view colour, const ChartMetrics& m) {
  return " font-family=\"sans-serif\"" + number_attribute("font-size", m.font_size) + " font-weight=\"bold\" fill=\"" +
         std::string(colour) + "\"";
}

std::string mark_label_box_style() {
  return " fill=\"" + std::string(kBackgroundColour) + "\" fill-opacity=\"0.85\" stroke=\"none\"";
}

std::string stroke_style(std::string_view colour, const ChartMetrics& m) {
  return " stroke=\"" + std::string(colour) + "\"" + number_attribute("stroke-width", m.stroke_width);
}

std::string text_style(const ChartMetrics& m) {
  return " font-family=\"sans-serif\"" + number_attribute("font-size", m.font_size) + " fill=\"" +
         std::string(kInkColour) + "\"";
}

std::string title_style(const ChartMetrics& m) {
  return " font-family=\"sans-serif\"" + number_attribute("font-size", m.title_font_size) +
         " font-weight=\"bold\" fill=\"" + std::string(kTitleColour) + "\"";
}

std::string swatch_line_style(std::string_view colour, double width) {
  return " stroke=\"" + std::string(colour) + "\"" + number_attribute("stroke-width", width);
}

std::string swatch_box_style(std::string_view colour) {
  return " fill=\"" + std::string(colour) + "\" fill-opacity=\"0.3\"";
}

std::string fill_style(std::string_view colour) { return " fill=\"" + std::string(colour) + "\" stroke=\"none\""; }

std::string within_line_style(const ChartMetrics& m) {
  std::string dash = number_attribute("stroke-dasharray", m.within_dash);
  dash.pop_back();
  dash += ' ';
  append_number(dash, m.within_gap);
  dash += '"';
  return " fill=\"none\" stroke=\"" + std::string(kWithinColour) + "\"" +
         number_attribute("stroke-width", m.within_width) + dash;
}

std::string outline_style(std::string_view colour, const ChartMetrics& m) {
  return " fill=\"none\"" + swatch_line_style(colour, m.outline_width);
}

std::string cross_style(std::string_view colour, const ChartMetrics& m) {
  return " fill=\"none\"" + swatch_line_style(colour, m.thin_swatch_width);
}

}  // namespace colplot
