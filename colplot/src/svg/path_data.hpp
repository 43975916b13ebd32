// The path data ("d" attributes) of a chart's lines, bands and marks, made
// from values and the value mapping alone, apart from the writing of elements.
//
// A line is one subpath per run of usable points (a value that is NaN or
// infinite, in X or in Y, leaves a gap), its points joined in file order;
// a point alone between gaps is a diamond of the mark radius around it. A band
// is one closed subpath per run: along the upper edge and back along the
// lower one, or a bar twice the bar half-width wide for a run of one point.
#pragma once

#include <span>
#include <string>

#include "chart/value_mapping.hpp"

namespace colplot {

// Appends the line through the first min(x, y) points; nothing when none
// is usable.
void append_trace(std::string& out, const ValueMapping& frame, std::span<const float> x, std::span<const float> y);

// The band of average ± std_dev over the first min of the three lengths.
std::string band_path(const ValueMapping& frame, std::span<const float> x, std::span<const float> average,
                      std::span<const float> std_dev);

// A diamond of radius r around (cx, cy), drawn from its left corner.
void append_diamond(std::string& out, double cx, double cy, double r);

// A triangle of the metrics' edge mark size on the horizontal edge at
// edge_y, centred on cx, pointing up (outwards over a top edge) or down.
void append_edge_triangle(std::string& out, double cx, double edge_y, bool up, const ChartMetrics& metrics = {});

// A cross of two strokes of half-width r around (cx, cy).
void append_cross(std::string& out, double cx, double cy, double r);

// A horizontal line across the plot area at height y.
std::string across_path(const ValueMapping& frame, double y);

}  // namespace colplot
