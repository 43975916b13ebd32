// Eight field characters at a time, for the mantissa scan: a word of the
// next characters and how many of them are digits. Internal to textio.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace textio::detail {

// The characters from p that fill a Word, the first in the lowest byte.
template <typename Word>
inline Word load_word(const char* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    if constexpr (sizeof word == 8) {
      word = __builtin_bswap64(word);
    } else {
      word = __builtin_bswap32(word);
    }
  }
  return word;
}

// The eight characters from p, the first in the lowest byte.
inline std::uint64_t load_chunk(const char* p) { return load_word<std::uint64_t>(p); }

// Writes all eight bytes of a word from load_chunk, the lowest first.
inline void store_chunk(char* out, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(out, &word, 8);
}

// How the mantissa scan reads a field: a field of at most kPaddedField
// characters from a copy with zeros after it, where eight characters can be
// loaded anywhere up to its end; a longer one in place, where a load near
// the end takes the field's last eight characters instead. A field of at most
// kKeptDigits characters cannot reach the cap on kept digits; a longer one
// is watched for it (capped).
enum class FieldReach { padded_copy, in_place, capped };

inline constexpr std::size_t kPaddedField = 16;

// Room for a field of kPaddedField characters and a load of eight at its end.
inline constexpr std::size_t kPaddedSize = kPaddedField + 8;

// Copies a field of 1 to kPaddedField characters to the start of padded
// (kPaddedSize characters) and zeros the rest. A zero byte is no digit, so
// digit runs stop at the field's end. Two overlapping moves of eight or of
// four characters cover a field of 4 to 16; below four, its first, middle
// and last characters.
inline void copy_padded(char* padded, const char* field, std::size_t size) {
  std::memset(padded, 0, kPaddedSize);
  if (size >= 8) {
    std::memcpy(padded, field, 8);
    std::memcpy(padded + size - 8, field + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(padded, field, 4);
    std::memcpy(padded + size - 4, field + size - 4, 4);
  } else {
    padded[0] = field[0];
    padded[size / 2] = field[size / 2];
    padded[size - 1] = field[size - 1];
  }
}

// The characters from p as from load_chunk, but at most the ones before end,
// with zero bytes above them. With a padded copy that is a plain load; in
// place (p before end, the field at least eight long) the word near the end
// comes from the field's last eight characters.
template <FieldReach kReach>
inline std::uint64_t next_chunk(const char* p, const char* end) {
  if constexpr (kReach == FieldReach::padded_copy) {
    return load_chunk(p);
  } else {
    const auto left = static_cast<std::size_t>(end - p);
    if (left >= 8) return load_chunk(p);
    return load_chunk(end - 8) >> (8 * (8 - left));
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
