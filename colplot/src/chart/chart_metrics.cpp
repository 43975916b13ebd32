#include "chart/chart_metrics.hpp"

#include "chart/font_widths.hpp"
#include "chart/text_wrap.hpp"

namespace colplot {
namespace {

// A glyph's reach above and below its baseline, in em, a little beyond
// the default sans-serif font's.
constexpr double kAscent = 0.95;
constexpr double kDescent = 0.25;

// Lines and marks: sized in proportion to the text, from the default
// chart's 12-unit text.
void scale_marks(ChartMetrics& m, double s) {
  m.legend_swatch = kLegendSwatch * s;
  m.swatch_line_rise = kSwatchLineRise * s;
  m.swatch_box_rise = kSwatchBoxRise * s;
  m.swatch_box_height = kSwatchBoxHeight * s;
  m.mark_radius = kMarkRadius * s;
  m.bar_half_width = kBarHalfWidth * s;
  m.fit_radius = kFitRadius * s;
  m.best_radius = kBestRadius * s;
  m.best_label_gap = kBestLabelGap * s;
  m.best_label_rise = kBestLabelRise * s;
  m.edge_mark_size = kEdgeMarkSize * s;
  m.edge_mark_height = kEdgeMarkHeight * s;
  m.best_swatch_radius = kBestSwatchRadius * s;
  m.mark_label_pad = kMarkLabelPad * s;
  m.mark_label_rise = kMarkLabelRise * s;
  m.mark_label_drop = kMarkLabelDrop * s;
  m.mark_label_gap = kMarkLabelGap * s;
  m.mark_leader_reach = kMarkLeaderReach * s;
  m.mark_label_clearance = kMarkLabelClearance * s;
  m.mark_label_margin = kMarkLabelMargin * s;
}

// Widths in points, as journals ask of a printed figure.
void physical_lines(ChartMetrics& m) {
  m.series_width = 0.5;
  m.average_width = 1.5;
  m.mark_width = 1.5;
  m.stroke_width = 0.5;
  m.thin_swatch_width = 0.8;
  m.bold_swatch_width = 1.5;
  m.within_width = 1;
  m.within_dash = 3;
  m.within_gap = 2;
  m.outline_width = 1.2;
  m.leader_width = 0.6;
  m.dash_scale = 0.6;  // as the marked runs' width, 1.5 of 2.5
}

// From the top: the title's lines, then the plot area; from the bottom:
// the legend's last row, the X axis title and the tick labels. Each gap
// clears the glyphs on either side of it.
void physical_margins(ChartMetrics& m, double f) {
  const double t = m.title_font_size;
  m.title_baseline = 0.4 * f + kAscent * t;
  m.title_line_height = 1.2 * t;
  m.title_margin = 0.5 * f;
  m.title_x = m.picture_width / 2;
  m.plot_top = m.title_baseline + kDescent * t + 0.7 * f;
  m.tick_length = 0.4 * f;
  m.y_label_gap = 0.5 * f;
  m.y_label_rise = 0.35 * f;
  m.x_label_drop = 1.7 * f;
  m.axis_title_line = 1.2 * f;
  m.x_title_drop = m.x_label_drop + (kDescent + 0.3 + kAscent) * f;
  m.y_title_x = 0.4 * f + kAscent * f;
  m.legend_baseline = m.picture_height - 0.3 * f - kDescent * f;
  m.legend_row = 1.3 * f;
  // The legend's first row: its swatches' tops clear the last X title line.
  m.plot_bottom = m.legend_baseline - (m.x_title_drop - m.axis_title_line + kDescent * f + 0.4 * f + kAscent * f);
  m.min_left = 2 * f;
  m.left_pad = m.y_label_gap + 0.7 * f;
  m.plot_right = m.picture_width - 0.6 * f;
  m.legend_text_gap = 0.5 * f;
  m.legend_step = 5 * f;
  m.legend_entry_gap = 1.5 * f;
}

}  // namespace

double ChartMetrics::text_width(std::string_view text, TextFace face) const {
  if (font_table) {
    if (face == TextFace::title) return sans_text_width(text, true) * title_font_size;
    return sans_text_width(text, face == TextFace::mark_label) * font_size;
  }
  if (face == TextFace::title) return colplot::text_width(text, title_char_width);
  if (face == TextFace::mark_label) return colplot::text_width(text, mark_label_char_width);
  return colplot::text_width(text, char_width);
}

ChartMetrics physical_metrics(double width, double height, double font_size) {
  ChartMetrics m;
  m.picture_width = width;
  m.picture_height = height;
  m.svg_width = width;
  m.svg_height = height;
  m.font_size = font_size;
  m.title_font_size = font_size * 8 / 7;
  m.font_table = true;
  m.fit_to_page = true;
  scale_marks(m, font_size / kFontSize);
  physical_lines(m);
  physical_margins(m, font_size);
  return m;
}

}  // namespace colplot
