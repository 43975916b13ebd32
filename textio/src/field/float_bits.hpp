// The bits of a single-precision real that the scanner and the formatter
// build and test. Internal to textio.
#pragma once

#include <cstdint>

namespace textio::detail {

inline constexpr std::uint32_t kSignBit = 0x8000'0000u;
inline constexpr std::uint32_t kInfinityBits = 0x7F80'0000u;        // the exponent all ones, no fraction
inline constexpr std::uint32_t kSmallestNormalBits = 0x0080'0000u;  // below it: zero and the subnormals

}  // namespace textio::detail
