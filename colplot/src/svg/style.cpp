#include "svg/style.hpp"

namespace colplot {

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
