// Eight field characters at a time, for the mantissa scan: a word of the
// next characters and how many of them are digits. Internal to textio.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace textio::detail {

// The next (at most eight) characters from p, the first in the lowest byte;
// bytes past end are zero, which is no digit. Short tails are read with
// overlapping loads so that nothing outside [p, end) is touched.
inline std::uint64_t load_chunk(const char* p, std::size_t left) {
  if constexpr (std::endian::native == std::endian::little) {
    if (left >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      return word;
    }
    if (left >= 4) {
      std::uint32_t low;
      std::uint32_t high;
      std::memcpy(&low, p, 4);
      std::memcpy(&high, p + left - 4, 4);
      return low | (std::uint64_t{high} << (8 * (left - 4)));
    }
    if (left == 0) return 0;
    const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i); };
    return byte(0) | byte(left / 2) | byte(left - 1);
  } else {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < left && i < 8; ++i) {
      word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    }
    return word;
  }
}

// Writes all eight bytes of a word from load_chunk, the lowest first.
inline void store_chunk(char* out, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &word, 8);
  } else {
    for (std::size_t i = 0; i < 8; ++i) out[i] = static_cast<char>(word >> (8 * i));
  }
}

// How many of the word's bytes, from the lowest, are digits '0' to '9'. A
// byte's top bit is set in c - '0' below '0' and in c + 0x46 above '9'; carries
// and borrows run only upwards from a byte that is no digit, so the bytes up
// to the first such one are exact.
inline std::size_t leading_digits(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101u;
  const std::uint64_t outside = ((word + 0x46 * kOnes) | (word - 0x30 * kOnes)) & (0x80 * kOnes);
  return static_cast<std::size_t>(std::countr_zero(outside)) / 8;
}

}  // namespace textio::detail
