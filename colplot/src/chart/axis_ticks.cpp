#include "chart/axis_ticks.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "base/number_text.hpp"

namespace colplot {
namespace {

constexpr std::int64_t kMantissas[] = {1, 2, 5};

std::string decimal_digits(std::int64_t n) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, n);
  return std::string(text, result.ptr);
}

// The double nearest to n × 10^exponent, correctly rounded from the decimal.
double decimal_value(std::int64_t n, int exponent) {
  const std::string text = decimal_digits(n) + "e" + decimal_digits(exponent);
  return *read_number<double>(text);  // always a decimal within the range of double
}

constexpr double kFloatMax = std::numeric_limits<float>::max();

// The gap between neighbouring single-precision numbers at magnitude m
// (infinite at the end of their range).
double float_spacing(double m) {
  if (m >= kFloatMax) return std::numeric_limits<double>::infinity();
  const auto f = static_cast<float>(m);
  return static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - static_cast<double>(f);
}

// When the step is no finer than single precision at the data's magnitude,
// ticks and data are compared as single-precision numbers, since the data
// are; otherwise, and beyond that range (where a band edge can lie), as
// doubles.
bool at_most(double a, double b, bool as_floats) {
  if (as_floats && std::fabs(a) <= kFloatMax && std::fabs(b) <= kFloatMax) {
    return static_cast<float>(a) <= static_cast<float>(b);
  }
  return a <= b;
}

struct Grid {
  std::int64_t mantissa;
  int exponent;
  std::int64_t first;  // ticks are first × step ... last × step
  std::int64_t last;
  double tick(std::int64_t m) const { return decimal_value(m * mantissa, exponent); }
};

Grid fit_grid(std::int64_t mantissa, int exponent, double low, double high) {
  Grid grid{mantissa, exponent, 0, 0};
  const double step = decimal_value(mantissa, exponent);
  const bool as_floats = step >= float_spacing(std::max(std::fabs(low), std::fabs(high)));
  grid.first = static_cast<std::int64_t>(std::floor(low / step));
  while (!at_most(grid.tick(grid.first), low, as_floats)) --grid.first;
  while (at_most(grid.tick(grid.first + 1), low, as_floats)) ++grid.first;
  grid.last = static_cast<std::int64_t>(std::ceil(high / step));
  while (!at_most(high, grid.tick(grid.last), as_floats)) ++grid.last;
  while (at_most(high, grid.tick(grid.last - 1), as_floats)) --grid.last;
  return grid;
}

// From a step well below the span's seventh upwards, the first step that
// needs at most kMaxIntervals intervals; every smaller step needs more, so
// where the search starts does not change the result.
Grid choose_grid(double low, double high, int max_intervals) {
  const int start = static_cast<int>(std::floor(std::log10((high - low) / max_intervals))) - 1;
  for (int exponent = start;; ++exponent) {
    for (const std::int64_t mantissa : kMantissas) {
      const Grid grid = fit_grid(mantissa, exponent, low, high);
      if (grid.last > grid.first && grid.last - grid.first <= max_intervals) return grid;
    }
  }
}

std::size_t longest(const std::vector<std::string>& labels) {
  std::size_t n = 0;
  for (const auto& label : labels) n = std::max(n, label.size());
  return n;
}

// Plain decimals unless their longest label is more than 3 characters longer
// than in exponent notation.
bool plain_notation(const std::vector<std::string>& plain, const std::vector<std::string>& scientific) {
  return longest(plain) <= longest(scientific) + 3;
}

}  // namespace

std::string plain_label(std::int64_t n, int exponent) {
  if (n == 0) return "0";
  const std::string sign = n < 0 ? "-" : "";
  std::string digits = decimal_digits(n < 0 ? -n : n);
  if (exponent >= 0) return sign + digits + std::string(static_cast<std::size_t>(exponent), '0');
  const auto decimals = static_cast<std::size_t>(-exponent);
  if (digits.size() <= decimals) digits = std::string(decimals - digits.size() + 1, '0') + digits;
  const std::size_t point = digits.size() - decimals;
  digits = digits.substr(0, point) + "." + digits.substr(point);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  return sign + digits;
}

std::string exponent_label(std::int64_t n, int exponent) {
  if (n == 0) return "0";
  const std::string sign = n < 0 ? "-" : "";
  std::string digits = decimal_digits(n < 0 ? -n : n);
  const std::size_t kept = digits.find_last_not_of('0') + 1;
  const int power = exponent + static_cast<int>(digits.size()) - 1;
  digits.erase(kept);
  if (digits.size() > 1) digits = digits.substr(0, 1) + "." + digits.substr(1);
  return sign + digits + "e" + decimal_digits(power);
}

std::size_t Axis::longest_label() const {
  std::size_t n = 0;
  for (const auto& tick : ticks) n = std::max(n, tick.label.size());
  return n;
}

Axis make_axis(Extent extent, int max_intervals) {
  if (extent.empty()) extent = Extent{0.0, 0.0};
  if (extent.low == extent.high) {
    constexpr double kExactLimit = 0x1p40;
    const double v = extent.low;
    const double pad = std::fabs(v) <= kExactLimit ? 1.0 : std::fabs(v) * 0x1p-40;
    extent = Extent{v - pad, v + pad};
  }
  const Grid grid = choose_grid(extent.low, extent.high, max_intervals);
  std::vector<std::string> plain;
  std::vector<std::string> scientific;
  for (std::int64_t m = grid.first; m <= grid.last; ++m) {
    plain.push_back(plain_label(m * grid.mantissa, grid.exponent));
    scientific.push_back(exponent_label(m * grid.mantissa, grid.exponent));
  }
  const bool use_plain = plain_notation(plain, scientific);
  Axis axis;
  axis.low = grid.tick(grid.first);
  axis.high = grid.tick(grid.last);
  for (std::int64_t m = grid.first; m <= grid.last; ++m) {
    const auto i = static_cast<std::size_t>(m - grid.first);
    axis.ticks.push_back(Tick{grid.tick(m), use_plain ? plain[i] : scientific[i]});
  }
  return axis;
}

Axis make_whole_axis(Extent extent, int max_intervals) {
  if (extent.empty()) extent = Extent{0.0, 0.0};
  double low = std::floor(extent.low);
  double high = std::ceil(extent.high);
  if (low == high) {
    low -= 1;
    high += 1;
  }
  if (high - low > max_intervals) return make_axis(Extent{low, high}, max_intervals);
  Axis axis;
  axis.low = low;
  axis.high = high;
  for (double v = low; v <= high; v += 1) {
    axis.ticks.push_back(Tick{v, plain_label(static_cast<std::int64_t>(v), 0)});
  }
  return axis;
}

namespace {

// The ticks of a log axis from 10^low to 10^high: every power of ten a
// step apart, with the multiples of each power of ten in mantissas between.
Axis log_ticks(int low, int high, int every, std::span<const std::int64_t> mantissas) {
  std::vector<std::pair<std::int64_t, int>> values;
  for (int e = low; e < high; e += every) {
    for (const std::int64_t m : mantissas) values.emplace_back(m, e);
  }
  values.emplace_back(1, high);
  std::vector<std::string> plain;
  std::vector<std::string> scientific;
  for (const auto& [m, e] : values) {
    plain.push_back(plain_label(m, e));
    scientific.push_back(exponent_label(m, e));
  }
  const bool use_plain = plain_notation(plain, scientific);
  Axis axis;
  axis.logarithmic = true;
  axis.low = decimal_value(1, low);
  axis.high = decimal_value(1, high);
  for (std::size_t i = 0; i < values.size(); ++i) {
    axis.ticks.push_back(Tick{decimal_value(values[i].first, values[i].second), use_plain ? plain[i] : scientific[i]});
  }
  return axis;
}

}  // namespace

Axis make_log_axis(Extent extent, LogTicks kind, int max_intervals) {
  auto power = [](int e) { return decimal_value(1, e); };
  int low = static_cast<int>(std::floor(std::log10(extent.low)));
  while (power(low) > extent.low) --low;
  while (power(low + 1) <= extent.low) ++low;
  int high = static_cast<int>(std::ceil(std::log10(extent.high)));
  while (power(high) < extent.high) ++high;
  while (high > low && power(high - 1) >= extent.high) --high;
  if (high == low) ++high;
  const int every = (high - low + max_intervals - 1) / max_intervals;
  const auto floor_to = [every](int e) { return e >= 0 ? e / every * every : -((-e + every - 1) / every * every); };
  low = floor_to(low);
  high = -floor_to(-high);
  constexpr std::int64_t kPowers[] = {1};
  if (kind == LogTicks::with_2_and_5 && high - low <= kMaxFineDecades && (high - low) * 3 <= max_intervals + 2) {
    return log_ticks(low, high, 1, kMantissas);
  }
  return log_ticks(low, high, every, kPowers);
}

}  // namespace colplot
