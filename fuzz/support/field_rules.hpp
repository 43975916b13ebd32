// The input field rules written out a second time, plainly and apart from
// textio's converters, as the reference the fuzz targets hold them to: what
// a field means, before any rounding to single precision.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Integer field: bad, overflow, or the value.
struct IntegerReading {
  enum class Kind { value, bad_value, overflow };
  Kind kind = Kind::value;
  std::int32_t value = 0;
};
IntegerReading read_integer_rules(std::string_view field);

// A decimal magnitude 0.D1D2...Dn x 10^point: digits without leading or
// trailing zeros, empty for zero.
struct Decimal {
  std::string digits;
  std::int64_t point = 0;
};

// Real field: bad, a signed decimal, a signed infinity or a signed NaN.
struct RealReading {
  enum class Kind { number, infinity, nan, bad_value };
  Kind kind = Kind::number;
  bool negative = false;
  Decimal magnitude;
};
RealReading read_real_rules(std::string_view field, int implied_decimals);

}  // namespace fuzz
