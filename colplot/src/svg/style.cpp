#include "svg/style.hpp"

#include <algorithm>

namespace colplot {
namespace {

// A mark's colour and the tables' hues (their index in kConditionColours)
// it could be taken for.
struct MarkColour {
  std::string_view colour;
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

}  // namespace

std::vector<MarkStroke> mark_strokes(std::size_t tables, std::size_t marks) {
  if (marks == 1) return {MarkStroke{tables == 1 ? kOneTableMarkColour : kConditionMarkColour, {}}};
  const bool several = tables > 1;
  std::vector<std::string_view> colours;
  if (several) colours.push_back(kConditionMarkColour);  // black first
  for (const MarkColour& mark : kMarkColours) {
    if (several && mark.colour == kConditionMarkColour) continue;
    bool akin = false;
    for (std::size_t t = 0; several && t < tables && t < mark.akin.size(); ++t) akin = akin || mark.akin[t];
    if (!akin) colours.push_back(mark.colour);
  }
  std::vector<MarkStroke> strokes;
  for (std::size_t m = 0; m < marks; ++m) {
    strokes.push_back(
        MarkStroke{colours[m % colours.size()], kMarkDashes[std::min(m / colours.size(), kMarkDashes.size() - 1)]});
  }
  return strokes;
}

std::string series_style(std::string_view colour) {
  return " fill=\"none\" stroke=\"" + std::string(colour) +
         "\" stroke-opacity=\"0.7\" stroke-width=\"0.8\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string average_style(std::string_view colour) {
  return " fill=\"none\" stroke=\"" + std::string(colour) +
         "\" stroke-width=\"2.5\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string band_style(std::string_view colour) {
  return " fill=\"" + std::string(colour) + "\" fill-opacity=\"0.3\" stroke=\"none\"";
}

std::string mark_style(std::string_view colour) {
  return " fill=\"none\" stroke=\"" + std::string(colour) +
         "\" stroke-width=\"2.5\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string mark_style(std::string_view colour, std::string_view dashes) {
  return mark_style(colour) + dashes_style(dashes);
}

std::string dashes_style(std::string_view dashes) {
  return dashes.empty() ? std::string() : " stroke-dasharray=\"" + std::string(dashes) + "\"";
}

std::string leader_style(std::string_view colour) { return swatch_line_style(colour, "1"); }

std::string mark_label_style(std::string_view colour) {
  return " font-family=\"sans-serif\" font-size=\"12\" font-weight=\"bold\" fill=\"" + std::string(colour) + "\"";
}

std::string mark_label_box_style() {
  return " fill=\"" + std::string(kBackgroundColour) + "\" fill-opacity=\"0.85\" stroke=\"none\"";
}

std::string stroke_style(std::string_view colour) {
  return " stroke=\"" + std::string(colour) + "\" stroke-width=\"1\"";
}

std::string text_style() {
  return " font-family=\"sans-serif\" font-size=\"12\" fill=\"" + std::string(kInkColour) + "\"";
}

std::string title_style() {
  return " font-family=\"sans-serif\" font-size=\"16\" font-weight=\"bold\" fill=\"" + std::string(kTitleColour) + "\"";
}

std::string swatch_line_style(std::string_view colour, std::string_view width) {
  return " stroke=\"" + std::string(colour) + "\" stroke-width=\"" + std::string(width) + "\"";
}

std::string swatch_box_style(std::string_view colour) {
  return " fill=\"" + std::string(colour) + "\" fill-opacity=\"0.3\"";
}

std::string fill_style(std::string_view colour) { return " fill=\"" + std::string(colour) + "\" stroke=\"none\""; }

std::string within_line_style() {
  return " fill=\"none\" stroke=\"" + std::string(kWithinColour) + "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"";
}

std::string outline_style(std::string_view colour) { return " fill=\"none\"" + swatch_line_style(colour, "2"); }

std::string cross_style(std::string_view colour) {
  return " fill=\"none\"" + swatch_line_style(colour, kThinSwatchWidth);
}

}  // namespace colplot
