/*
 * Builds SVG path data from value arrays through the ValueMapping. for_each_run splits the
 * positions into maximal runs of usable points, and append_trace and band_path make one subpath
 * for each run, with a lone point becoming a diamond or a bar. Marks move to a corner first and
 * then go on in relative steps. Every number goes through append_number.
 */
#include "svg/path_data.hpp"

#include <algorithm>

#include "chart/chart_geometry.hpp"
#include "chart/value_mapping.hpp"
#include "svg/svg_number.hpp"

namespace colplot {
namespace {

// Calls draw(begin, end) for every maximal run of positions where usable_at
// holds, in order.
template <typename Usable, typename Draw>
void for_each_run(std::size_t count, Usable usable_at, Draw draw) {
  // The position that ends a run is tested again here and skipped, so for usable flags T T F T the
  // runs drawn are [0, 2) and [3, 4).
  for (std::size_t p = 0; p < count;) {
    if (!usable_at(p)) {
      ++p;
      continue;
    }
    std::size_t end = p;
    while (end < count && usable_at(end)) ++end;
    draw(p, end);
    p = end;
  }
}

void append_point(std::string& out, const ValueMapping& frame, double x, double y) {
  append_number(out, frame.x(x));
  out += ' ';
  append_number(out, frame.y(y));
}

// "l" steps of a closed figure, each number signed as given.
void append_steps(std::string& out, std::initializer_list<double> steps) {
  out += 'l';
  bool first = true;
  for (const double step : steps) {
    if (!first) out += ' ';
    append_number(out, step);
    first = false;
  }
  out += 'Z';
}

}  // namespace

// From the left corner the steps reach the top, right and bottom corners, and Z closes back: r = 3
// at (10, 20) gives M7 20l3 -3 3 3 -3 3Z.
void append_diamond(std::string& out, double cx, double cy, double r) {
  out += 'M';
  append_number(out, cx - r);
  out += ' ';
  append_number(out, cy);
  append_steps(out, {r, -r, r, r, -r, r});
}

void append_edge_triangle(std::string& out, double cx, double edge_y, bool up, const ChartMetrics& m) {
  // SVG's y grows downwards, so an upward triangle rises by a negative step; its base, twice
  // edge_mark_size wide, lies on edge_y.
  const double rise = up ? -m.edge_mark_height : m.edge_mark_height;
  out += 'M';
  append_number(out, cx - m.edge_mark_size);
  out += ' ';
  append_number(out, edge_y);
  append_steps(out, {m.edge_mark_size, rise, m.edge_mark_size, -rise});
}

// One diagonal runs from top-left to bottom-right, a relative move goes up 2r to the top-right,
// then the other diagonal follows: r = 2 at (5, 5) gives M3 3l4 4m0 -4l-4 4.
void append_cross(std::string& out, double cx, double cy, double r) {
  out += 'M';
  append_number(out, cx - r);
  out += ' ';
  append_number(out, cy - r);
  out += 'l';
  append_number(out, 2 * r);
  out += ' ';
  append_number(out, 2 * r);
  out += "m0 ";
  append_number(out, -2 * r);
  out += 'l';
  append_number(out, -2 * r);
  out += ' ';
  append_number(out, 2 * r);
}

void append_trace(std::string& out, const ValueMapping& frame, std::span<const float> x, std::span<const float> y) {
  const std::size_t count = std::min(x.size(), y.size());
  auto good = [&](std::size_t p) { return usable(x[p]) && usable(y[p]) && frame.shows_y(y[p]); };
  for_each_run(count, good, [&](std::size_t p, std::size_t end) {
    if (end - p == 1) {
      append_diamond(out, frame.x(x[p]), frame.y(y[p]), frame.metrics.mark_radius);
      return;
    }
    // After the first pair of an M, further pairs are implicit line-tos, so the points need only
    // blanks between them.
    out += 'M';
    for (std::size_t q = p; q < end; ++q) {
      if (q != p) out += ' ';
      append_point(out, frame, x[q], y[q]);
    }
  });
}

std::string band_path(const ValueMapping& frame, std::span<const float> x, std::span<const float> average,
                      std::span<const float> std_dev) {
  const std::size_t count = std::min({x.size(), average.size(), std_dev.size()});
  auto upper = [&](std::size_t p) { return static_cast<double>(average[p]) + static_cast<double>(std_dev[p]); };
  auto lower = [&](std::size_t p) { return static_cast<double>(average[p]) - static_cast<double>(std_dev[p]); };
  // A point belongs to the band when its upper edge is shown; a lower edge the mapping cannot show
  // is left to lower_y.
  auto in_band = [&](std::size_t p) {
    return usable(x[p]) && usable(average[p]) && usable(std_dev[p]) && frame.shows_y(upper(p));
  };
  // On a logarithmic axis a lower edge at or below 0 stops at the bottom.
  auto lower_y = [&](std::size_t p) { return frame.shows_y(lower(p)) ? frame.y(lower(p)) : frame.plot.bottom; };
  std::string d;
  for_each_run(count, in_band, [&](std::size_t p, std::size_t end) {
    d += 'M';
    if (end - p == 1) {
      const double centre = frame.x(x[p]);
      append_number(d, centre - frame.metrics.bar_half_width);
      d += ' ';
      append_number(d, frame.y(upper(p)));
      d += 'H';
      append_number(d, centre + frame.metrics.bar_half_width);
      d += 'V';
      append_number(d, lower_y(p));
      d += 'H';
      append_number(d, centre - frame.metrics.bar_half_width);
    } else {
      for (std::size_t q = p; q < end; ++q) {
        if (q != p) d += ' ';
        append_point(d, frame, x[q], upper(q));
      }
      // This walks back from end - 1 to p, so the Z that follows closes the outline from the last
      // lower point to the first upper one.
      for (std::size_t q = end; q-- > p;) {
        d += ' ';
        append_number(d, frame.x(x[q]));
        d += ' ';
        append_number(d, lower_y(q));
      }
    }
    d += 'Z';
  });
  return d;
}

// y is already a picture coordinate, not a value: it is written as given, without the mapping.
std::string across_path(const ValueMapping& frame, double y) {
  std::string d = "M";
  append_number(d, frame.plot.left);
  d += ' ';
  append_number(d, y);
  d += 'H';
  append_number(d, frame.plot.right);
  return d;
}

}  // namespace colplot
