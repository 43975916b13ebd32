/*
 * Turns the palette into SVG presentation attributes, each string beginning with a blank so
 * several can follow one another inside a start tag. Widths, font sizes and the dash scale come
 * from the ChartMetrics passed in, and numbers are written by append_number. mark_strokes picks a
 * colour and dashes for each marked run from kMarkColours, leaving out colours akin to the tables'
 * hues.
 */
#include "svg/style.hpp"

#include <algorithm>

#include "base/number_text.hpp"
#include "svg/svg_number.hpp"

namespace colplot {
namespace {

// A mark's colour and the tables' hues (their index in kConditionColours)
// it could be taken for.
struct MarkColour {
  std::string_view colour;
  // akin[t] holds when this colour could be mistaken for kConditionColours[t], the hue of table t.
  std::array<bool, kConditionColours.size()> akin;
};

constexpr std::array<MarkColour, 6> kMarkColours = {{
    {"#1F3F8F", {false, true, false, true, false, false}},   // dark blue: sky blue, blue
    {"#762A83", {false, false, false, false, false, true}},  // purple: reddish purple
    {"#1B7837", {false, false, true, false, false, false}},  // dark green: bluish green
    {"#8C510A", {true, false, false, false, true, false}},   // brown: orange, vermilion
    {"#000000", {false, false, false, false, false, false}},
    {"#00666B", {false, true, true, true, false, false}},  // dark teal: sky blue, bluish green, blue
}};

// Once the colours run out: the same colours again in these dashes.
constexpr std::array<std::string_view, 6> kMarkDashes = {"", "8 4", "2 3", "8 3 2 3", "12 4", "4 2 1 2"};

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

std::vector<MarkStroke> mark_strokes(std::size_t tables, std::size_t marks) {
  // A single marked run needs no distinction from other marks: it is blue with one table and black
  // otherwise. With no marks, the loop below makes nothing.
  if (marks == 1) return {MarkStroke{tables == 1 ? kOneTableMarkColour : kConditionMarkColour, {}}};
  const bool several = tables > 1;
  std::vector<std::string_view> colours;
  if (several) colours.push_back(kConditionMarkColour);  // black first
  for (const MarkColour& mark : kMarkColours) {
    if (several && mark.colour == kConditionMarkColour) continue;
    bool akin = false;
    // Only the hues of the first tables tables count, six at most; with one table no colour is
    // dropped.
    for (std::size_t t = 0; several && t < tables && t < mark.akin.size(); ++t) akin = akin || mark.akin[t];
    if (!akin) colours.push_back(mark.colour);
  }
  std::vector<MarkStroke> strokes;
  // Colours repeat every colours.size() marks, each round in the next dash pattern, with the last
  // pattern held. With two tables (orange, sky blue) the colours are black, purple and dark green,
  // so five marks get those three solid, then black and purple in "8 4". colours holds at least
  // black, so the modulo is never by zero.
  for (std::size_t m = 0; m < marks; ++m) {
    strokes.push_back(
        MarkStroke{colours[m % colours.size()], kMarkDashes[std::min(m / colours.size(), kMarkDashes.size() - 1)]});
  }
  return strokes;
}

// This is stroke_line with a stroke opacity of 0.7, so where thin runs cross, the ones beneath
// still show.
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

std::string mark_style(std::string_view colour, std::string_view dashes, const ChartMetrics& m) {
  return mark_style(colour, m) + dashes_style(dashes, m);
}

std::string dashes_style(std::string_view dashes, const ChartMetrics& m) {
  if (dashes.empty()) return {};
  std::string out = " stroke-dasharray=\"";
  // Each blank-separated length is read, scaled by dash_scale and written again; the last piece
  // ends where find gives npos, cut to the size. A piece read_number cannot read becomes 0. With
  // dash_scale 1.5, "8 4" gives stroke-dasharray="12 6".
  for (std::size_t start = 0; start <= dashes.size();) {
    const std::size_t blank = std::min(dashes.find(' ', start), dashes.size());
    if (start > 0) out += ' ';
    append_number(out, read_number<double>(dashes.substr(start, blank - start)).value_or(0) * m.dash_scale);
    start = blank + 1;
  }
  return out + '"';
}

std::string leader_style(std::string_view colour, const ChartMetrics& m) {
  // A leader line is drawn with the same attributes as a legend line swatch.
  return swatch_line_style(colour, m.leader_width);
}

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
  // number_attribute closes its quote, which is taken off so the gap joins the same value:
  // within_dash 6 and within_gap 3 give stroke-dasharray="6 3".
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
