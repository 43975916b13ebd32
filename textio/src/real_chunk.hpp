// Eight field characters at a time, for the mantissa scan: a word of the
// next characters and how many of them are digits. Internal to textio.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace textio::detail {

// The eight characters from p, the first in the lowest byte.
inline std::uint64_t load_chunk(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Writes all eight bytes of a word from load_chunk, the lowest first.
inline void store_chunk(char* out, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(out, &word, 8);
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
