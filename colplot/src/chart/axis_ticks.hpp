// The scale of one axis: the span of the values it shows, stretched to round
// ticks, and the tick labels.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace colplot {

// The smallest and largest value an axis must show.
struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();

  void add(double v) {
    if (v < low) low = v;
    if (v > high) high = v;
  }
  bool empty() const { return low > high; }
};

struct Tick {
  double value = 0.0;  // the double nearest to the tick's decimal value
  std::string label;
};

struct Axis {
  double low = 0.0;   // the first tick
  double high = 0.0;  // the last tick
  bool logarithmic = false;
  std::vector<Tick> ticks;
  std::size_t longest_label() const;
};

// At most this many intervals unless a chart asks for fewer.
inline constexpr int kMaxIntervals = 7;

// Ticks are whole multiples of a step of 1, 2 or 5 times a power of ten: the
// smallest such step that covers the extent with at most kMaxIntervals
// steps, from the last multiple at or below its low end to the first at or
// above its high end. A value counts as reached by a tick when both are the
// same single-precision number, so a table's 0.3 (a little above the decimal
// 0.3 in single precision) stops at the tick 0.3. An extent whose ends are
// equal spans the value ± 1 (± the value times 2^-40 beyond 2^40, where ± 1
// could no longer be told apart); an empty extent is that of 0.
//
// Labels are as short as their notation allows: no trailing zeros, no
// decimal point without decimals, "0" for zero, exponents without "+" or
// leading zeros. An axis uses plain decimals ("0.25", "20000") unless its
// longest label would be more than 3 characters longer than in exponent
// notation ("2e6", "1.5e-7"), which it then uses for every label.
Axis make_axis(Extent extent, int max_intervals = kMaxIntervals);

// An axis of whole numbers, such as fit numbers: as make_axis, but no step
// below 1.
Axis make_whole_axis(Extent extent, int max_intervals = kMaxIntervals);

// A logarithmic axis over an extent of positive values: ticks at powers of
// ten (every kth power when more than kMaxIntervals decades would be
// needed), from the last at or below its low end to the first at or above
// its high end; an extent within one power of ten spans that decade.
// Labels follow the notation rule of make_axis ("0.01", "1000", "1e6").
// With LogTicks::with_2_and_5, an axis of at most kMaxFineDecades decades,
// where each decade has the room, also has ticks at 2 and 5 times each
// power of ten inside it.
enum class LogTicks { powers, with_2_and_5 };
Axis make_log_axis(Extent extent, LogTicks kind = LogTicks::powers, int max_intervals = kMaxIntervals);

inline constexpr int kMaxFineDecades = 3;

// The two notations for N × 10^exponent, exposed for the tests.
std::string plain_label(std::int64_t n, int exponent);
std::string exponent_label(std::int64_t n, int exponent);

}  // namespace colplot
