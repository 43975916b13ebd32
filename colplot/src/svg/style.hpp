// Every colour of a chart, written once, and the presentation attributes
// built from them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_metrics.hpp"

namespace colplot {

inline constexpr std::string_view kBackgroundColour = "#ffffff";
inline constexpr std::string_view kGridColour = "#e4e7eb";
inline constexpr std::string_view kInkColour = "#333333";  // frame, ticks, labels
inline constexpr std::string_view kTitleColour = "#222222";

// One table: its runs, its average and its band each in a colour of its own.
inline constexpr std::string_view kSeriesColour = "#7d8a99";
inline constexpr std::string_view kAverageColour = "#b8322a";
inline constexpr std::string_view kBandColour = "#e07b53";

// Several tables: one hue a table, in the order of the command line, that
// colour-blind readers can tell apart; the legend's key to line and band
// in a neutral grey.
inline constexpr std::array<std::string_view, 6> kConditionColours = {"#E69F00", "#56B4E9", "#009E73",
                                                                      "#0072B2", "#D55E00", "#CC79A7"};
inline constexpr std::string_view kKeyColour = "#666666";

// A marked run, bold, and its label: a blue against one table's grey,
// red and orange; black against the hues of several tables.
inline constexpr std::string_view kOneTableMarkColour = "#0072B2";
inline constexpr std::string_view kConditionMarkColour = "#000000";

// Two or more marked runs: each a stroke of its own. The colours are dark
// and far apart, none of them a table's: dark blue, purple, dark green,
// brown, black, dark teal. With several tables a colour akin to a hue the
// chart's tables use (blue beside sky blue or blue, brown beside orange or
// vermilion, and so on) is left out and black comes first; once the
// colours run out they come round again, dashed.
struct MarkStroke {
  std::string_view colour;
  std::string_view dashes;  // a stroke-dasharray; empty: solid
};
std::vector<MarkStroke> mark_strokes(std::size_t tables, std::size_t marks);

// The fits chart: the fits, the best one, the band line and values off
// the scale.
inline constexpr std::string_view kFitColour = "#0072B2";
inline constexpr std::string_view kBestColour = "#D55E00";
inline constexpr std::string_view kWithinColour = "#009E73";
inline constexpr std::string_view kOffScaleColour = "#CC79A7";

// The colours a chart's runs, average and band are drawn in.
struct Hues {
  std::string_view series;
  std::string_view average;
  std::string_view band;
  std::string_view mark;
};
inline constexpr Hues kOneTableHues = {kSeriesColour, kAverageColour, kBandColour, kOneTableMarkColour};
inline constexpr Hues condition_hues(std::size_t index) {
  return {kConditionColours[index], kConditionColours[index], kConditionColours[index], kConditionMarkColour};
}

// Presentation attributes, each with its leading blank; widths and sizes
// from the chart's metrics.
std::string series_style(std::string_view colour, const ChartMetrics& m);      // thin runs
std::string average_style(std::string_view colour, const ChartMetrics& m);     // the bold average
std::string band_style(std::string_view colour);                               // the shaded band
std::string mark_style(std::string_view colour, const ChartMetrics& m);        // a marked run, bold
std::string mark_label_style(std::string_view colour, const ChartMetrics& m);  // its bold label
std::string mark_label_box_style();                                            // the pale box behind the label
std::string stroke_style(std::string_view colour, const ChartMetrics& m);      // frame, ticks, grid
std::string text_style(const ChartMetrics& m);                                 // labels
std::string title_style(const ChartMetrics& m);                                // the bold title
// A marked run in its dashes (none when empty).
std::string mark_style(std::string_view colour, std::string_view dashes, const ChartMetrics& m);
// Legend swatches: a line of a given width, a band's box.
std::string swatch_line_style(std::string_view colour, double width);
// A stroke-dasharray of dashes (their lengths at the default size) in the
// metrics' proportion; none when empty.
std::string dashes_style(std::string_view dashes, const ChartMetrics& m);
std::string leader_style(std::string_view colour, const ChartMetrics& m);  // a label's leader line
std::string swatch_box_style(std::string_view colour);
std::string fill_style(std::string_view colour);
std::string within_line_style(const ChartMetrics& m);
std::string outline_style(std::string_view colour, const ChartMetrics& m);  // the best fit's mark: an unfilled outline
std::string cross_style(std::string_view colour, const ChartMetrics& m);    // a NaN's cross

}  // namespace colplot
