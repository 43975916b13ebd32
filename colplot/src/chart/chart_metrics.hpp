// The sizes a chart is laid out with. The default instance is the chart of
// 800 x 500 units (pixels at 96 to the inch) with its 12-unit text; the
// physical one, for a chart of a given size in points, sizes text, lines
// and margins from the font size in points.
#pragma once

#include <string_view>

#include "chart/default_geometry.hpp"

namespace colplot {

// The kinds of text whose widths a layout estimates.
enum class TextFace { plain, title, mark_label };

struct ChartMetrics {
  // The picture, in user units, and the svg element's size (in unit; an
  // empty unit: user units).
  double picture_width = kPictureWidth;
  double picture_height = kPictureHeight;
  double svg_width = kPictureWidth;
  double svg_height = kPictureHeight;
  std::string_view svg_unit;

  double plot_right = kPlotRight;
  double plot_top = kPlotTop;
  double plot_bottom = kPlotBottom;
  double min_left = kMinLeft;
  double left_pad = kLeftPad;

  // Text: sizes, and the width a character of each face when no font table
  // is used.
  double font_size = kFontSize;
  double title_font_size = kTitleFontSize;
  double char_width = kCharWidth;
  double title_char_width = kTitleCharWidth;
  double mark_label_char_width = kMarkLabelCharWidth;
  bool font_table = false;  // widths from the sans-serif font's advance widths

  double tick_length = kTickLength;
  double x_label_drop = kXLabelDrop;
  double y_label_gap = kYLabelGap;
  double y_label_rise = kYLabelRise;

  double title_x = kTitleX;
  double title_baseline = kTitleBaseline;
  double title_line_height = kTitleLineHeight;
  double title_margin = kTitleMargin;
  double axis_title_line = kAxisTitleLine;
  double x_title_drop = kXTitleDrop;
  double y_title_x = kYTitleX;

  double legend_baseline = kLegendBaseline;
  double legend_row = kLegendRow;
  double legend_swatch = kLegendSwatch;
  double legend_text_gap = kLegendTextGap;
  double legend_step = kLegendStep;
  double legend_entry_gap = kLegendEntryGap;
  double swatch_line_rise = kSwatchLineRise;
  double swatch_box_rise = kSwatchBoxRise;
  double swatch_box_height = kSwatchBoxHeight;

  double mark_radius = kMarkRadius;
  double bar_half_width = kBarHalfWidth;
  double fit_radius = kFitRadius;
  double best_radius = kBestRadius;
  double best_label_gap = kBestLabelGap;
  double best_label_rise = kBestLabelRise;
  double edge_mark_size = kEdgeMarkSize;
  double edge_mark_height = kEdgeMarkHeight;
  double best_swatch_radius = kBestSwatchRadius;

  double mark_label_pad = kMarkLabelPad;
  double mark_label_rise = kMarkLabelRise;
  double mark_label_drop = kMarkLabelDrop;
  double mark_label_gap = kMarkLabelGap;
  double mark_leader_reach = kMarkLeaderReach;
  double mark_label_clearance = kMarkLabelClearance;
  double mark_label_margin = kMarkLabelMargin;

  // Line widths.
  double series_width = 0.8;
  double average_width = 2.5;
  double mark_width = 2.5;
  double stroke_width = 1;  // frame, ticks, grid
  double thin_swatch_width = 1.5;
  double bold_swatch_width = 2.5;
  double within_width = 1.5;
  double within_dash = 6;
  double within_gap = 4;
  double outline_width = 2;
  double leader_width = 1;  // a mark label's leader line
  double dash_scale = 1;    // a marked run's dashes: their lengths at the default size times this

  // A physical chart also takes as many ticks as its labels leave room
  // for, and refuses text that does not fit.
  bool fit_to_page = false;

  double text_width(std::string_view text, TextFace face) const;
};

// A chart of width x height points with text of font_size points.
ChartMetrics physical_metrics(double width, double height, double font_size);

}  // namespace colplot
