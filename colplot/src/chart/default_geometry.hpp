// The chart of the default size, 800 x 500 units (pixels at 96 to the
// inch): every position and size its layout starts from. The default
// ChartMetrics holds these.
#pragma once

namespace colplot {

// The picture.
inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 500;

// The plot area without titles or extra legend rows. The left edge leaves
// room for the longest Y tick label: kLeftPad more than its estimated width,
// and at least kMinLeft.
inline constexpr double kPlotRight = 780;
inline constexpr double kPlotTop = 50;
inline constexpr double kPlotBottom = 410;
inline constexpr double kMinLeft = 60;
inline constexpr double kLeftPad = 16;

// Text widths are estimated at 7 units a character of the 12-unit text;
// the 16-unit title takes that in proportion.
inline constexpr double kFontSize = 12;
inline constexpr double kTitleFontSize = 16;
inline constexpr double kCharWidth = 7;
inline constexpr double kTitleCharWidth = kCharWidth * kTitleFontSize / kFontSize;

// Ticks and their labels.
inline constexpr double kTickLength = 5;
inline constexpr double kXLabelDrop = 19;  // X tick label baseline below the plot
inline constexpr double kYLabelGap = 8;    // Y tick label end left of the plot
inline constexpr double kYLabelRise = 4;   // Y tick label baseline below its tick

// The title: centred, lines kTitleLineHeight apart; it wraps within
// kTitleMargin of either side, and each line past the first moves the plot
// area's top down by a line.
inline constexpr double kTitleX = kPictureWidth / 2.0;
inline constexpr double kTitleBaseline = 30;
inline constexpr double kTitleLineHeight = 20;
inline constexpr double kTitleMargin = 20;

// Axis titles: lines kAxisTitleLine apart. The X axis title sits below the
// tick labels, its first baseline kXTitleDrop below the plot; the Y axis
// title is turned a quarter left, its first baseline at kYTitleX. Each line
// takes its height from the plot area.
inline constexpr double kAxisTitleLine = 18;
inline constexpr double kXTitleDrop = 37;
inline constexpr double kYTitleX = 18;

// The legend: rows of entries from the plot's left edge, the last row's
// baseline at kLegendBaseline; each row past the first moves the plot's
// bottom up by a row. An entry is a swatch, then its text kLegendTextGap
// after it; entries start kLegendStep apart, or further for a long text.
inline constexpr double kLegendBaseline = 468;
inline constexpr double kLegendRow = 18;
inline constexpr double kLegendSwatch = 24;
inline constexpr double kLegendTextGap = 6;
inline constexpr double kLegendStep = 150;
inline constexpr double kLegendEntryGap = 24;
inline constexpr double kSwatchLineRise = 4;  // a line swatch above the baseline
inline constexpr double kSwatchBoxRise = 10;  // a band swatch's top above the baseline
inline constexpr double kSwatchBoxHeight = 12;

// Marks: a point alone between gaps is a diamond of kMarkRadius; a band
// over one point a bar of twice kBarHalfWidth.
inline constexpr double kMarkRadius = 3;
inline constexpr double kBarHalfWidth = 3;

// The fits chart: each fit a diamond of kFitRadius; the best one circled
// by a diamond of kBestRadius and labelled above it, kBestLabelGap to its
// right (to its left in the plot's right third); a value off the scale a triangle of
// kEdgeMarkSize on the plot's edge.
inline constexpr double kFitRadius = 4;
inline constexpr double kBestRadius = 8;
inline constexpr double kBestLabelGap = 6;
inline constexpr double kBestLabelRise = 12;
inline constexpr double kEdgeMarkSize = 5;  // half the base
inline constexpr double kEdgeMarkHeight = 8;
inline constexpr double kBestSwatchRadius = 6;     // the best fit's mark in the legend
inline constexpr double kBestLabelFlip = 2.0 / 3;  // past this part of the width, on the left

// The label of a marked run: its text is kMarkLabelCharWidth a character
// (bold 12-unit text), in a box kMarkLabelPad wider on each side, from
// kMarkLabelRise above its baseline to kMarkLabelDrop below it; it starts
// kMarkLabelGap to the side of its point and as far above or below it.
inline constexpr double kMarkLabelCharWidth = 8;
inline constexpr double kMarkLabelPad = 2;
inline constexpr double kMarkLabelRise = 11;
inline constexpr double kMarkLabelDrop = 4;
inline constexpr double kMarkLabelGap = 6;
// A label that finds no room beside its point sits kMarkLeaderReach to
// the side and as far above or below it, joined to it by a leader line.
// A label's distance to other lines counts up to kMarkLabelClearance.
inline constexpr double kMarkLeaderReach = 24;
inline constexpr double kMarkLabelClearance = 40;
// Beside its point, a label is at least kMarkLabelMargin nearer its own run
// than any other line.
inline constexpr double kMarkLabelMargin = 4;

}  // namespace colplot
