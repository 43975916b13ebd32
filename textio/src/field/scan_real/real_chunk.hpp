// Eight field characters at a time, for the mantissa scan: a word of the
// next characters, how many of them are digits, and their value. Internal to
// textio.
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

// How the mantissa scan reads a field: one shorter than eight characters
// is loaded once into a word (short_word) and its chunks are shifted out of
// it; a longer one is read in place, where a load near the end takes the
// field's last eight characters instead. A field of at most kKeptDigits
// characters cannot reach the cap on kept digits; a longer one is watched
// for it (capped). Nothing outside the field is read, and the field is read
// where it stands, not from a copy.
enum class FieldReach { short_word, in_place, capped };

struct FieldText {
  const char* begin;
  const char* end;
  std::uint64_t whole;  // short_word: the field as from load_chunk, zeros above
};

// A field of 1 to 7 characters as one word, zeros above: from two
// overlapping halves (the same characters where they overlap), or below four
// from its first, middle and last characters.
inline std::uint64_t load_short_field(const char* p, std::size_t size) {
  if (size >= 4) {
    return load_word<std::uint32_t>(p) | std::uint64_t{load_word<std::uint32_t>(p + size - 4)} << (8 * (size - 4));
  }
  const std::size_t middle = size / 2;
  return std::uint64_t{static_cast<unsigned char>(p[0])} |
         std::uint64_t{static_cast<unsigned char>(p[middle])} << (8 * middle) |
         std::uint64_t{static_cast<unsigned char>(p[size - 1])} << (8 * (size - 1));
}

// The characters from p as from load_chunk, but only those before the
// field's end, zeros above them; a zero byte is no digit, so a run of digits
// stops at the end. In place, p must be before the end.
template <FieldReach Reach>
inline std::uint64_t next_chunk(FieldText field, const char* p) {
  if constexpr (Reach == FieldReach::short_word) {
    return field.whole >> (8 * (p - field.begin));
  } else {
    const auto left = static_cast<std::size_t>(field.end - p);
    if (left >= 8) return load_chunk(p);
    return load_chunk(field.end - 8) >> (8 * (8 - left));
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

// The first count (0 to 8) bytes of a word from load_chunk, digits all, as a
// decimal number. The digits are moved to the top bytes, so that the bytes
// below them read as leading zeros; then neighbouring digits are joined
// into pairs, pairs into fours, fours into the eight-digit number, each step
// by multiplications that add every part times its weight at once.
inline std::uint64_t chunk_value(std::uint64_t word, std::size_t count) {
  constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101u;
  // Two shifts, as one by 64 (count 0) would be undefined; the bytes past
  // the digits, and the borrows from them, leave at the top.
  const unsigned half = static_cast<unsigned>(4 * (8 - count));
  std::uint64_t v = ((word - 0x30 * kOnes) << half) << half;
  v = v * 10 + (v >> 8);  // byte 2i: the pair of digits 2i and 2i + 1
  constexpr std::uint64_t kPairs = 0x0000'00FF'0000'00FFu;
  constexpr std::uint64_t kFirstWeights = 100 + (std::uint64_t{1'000'000} << 32);
  constexpr std::uint64_t kSecondWeights = 1 + (std::uint64_t{10'000} << 32);
  return ((v & kPairs) * kFirstWeights + ((v >> 16) & kPairs) * kSecondWeights) >> 32;
}

}  // namespace textio::detail
