// The texts wsspick looks for in a report line (case and blanks exact, at
// any column of the line's 80 characters).
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "textio/fixed_text.hpp"

namespace wsspick {

// A line holding it starts a new block, unless the cancel key stands two
// lines above it.
inline constexpr std::string_view kBlockKey = "FINAL OUTPUT FROM Fitrun";
inline constexpr std::string_view kCancelKey = "MAE  =";
// A line holding it marks one fit and begins its excerpt.
inline constexpr std::string_view kParameterKey = "Model and Parameter Definition";
// Must stand in the line eight lines above a parameter-section line.
inline constexpr std::string_view kWssLineText = "Final WSS";
inline constexpr std::size_t kWssLineBack = 8;

inline bool contains(std::string_view line, std::string_view text) { return textio::find(line, text) != 0; }

struct LineKeys {
  bool block_key = false;
  bool parameter_key = false;
};

namespace detail {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

// Nonzero exactly when one of the eight bytes of word equals c.
constexpr std::uint64_t holds_byte(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
  return (x - kEveryByte) & ~x & (kEveryByte << 7);
}

inline bool key_at(std::string_view line, std::size_t at, std::string_view key) {
  return at + key.size() <= line.size() && std::memcmp(line.data() + at, key.data(), key.size()) == 0;
}

}  // namespace detail

// Both keys are tested on every line, so they are found in one pass: eight
// columns at a time are checked for the first letter of either key (they
// differ), and only columns holding one are compared with that key.
inline LineKeys find_line_keys(std::string_view line) {
  static_assert(kBlockKey.size() < kParameterKey.size() && kBlockKey[0] != kParameterKey[0]);
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  LineKeys keys;
  if (line.size() < kBlockKey.size()) return keys;
  const std::size_t starts = line.size() - kBlockKey.size() + 1;  // columns where a key can begin
  for (std::size_t word_at = 0; word_at < starts; word_at += kWord) {
    std::uint64_t word = 0;
    const std::size_t bytes = line.size() - word_at < kWord ? line.size() - word_at : kWord;
    std::memcpy(&word, line.data() + word_at, bytes);
    if ((detail::holds_byte(word, kBlockKey[0]) | detail::holds_byte(word, kParameterKey[0])) == 0) continue;
    const std::size_t word_end = word_at + kWord < starts ? word_at + kWord : starts;
    for (std::size_t at = word_at; at < word_end; ++at) {
      if (line[at] == kBlockKey[0]) {
        keys.block_key = keys.block_key || detail::key_at(line, at, kBlockKey);
      } else if (line[at] == kParameterKey[0]) {
        keys.parameter_key = keys.parameter_key || detail::key_at(line, at, kParameterKey);
      }
    }
  }
  return keys;
}

}  // namespace wsspick
