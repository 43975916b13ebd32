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

// Both keys are tested on every line, in one pass: most lines hold the first
// letter of neither key (they differ), so the columns where a key can begin
// are checked for them eight at a time without a branch, and only a line
// that holds one is compared column by column.
inline LineKeys find_line_keys(std::string_view line) {
  static_assert(kBlockKey.size() < kParameterKey.size() && kBlockKey[0] != kParameterKey[0]);
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  LineKeys keys;
  if (line.size() < kBlockKey.size()) return keys;
  const std::size_t starts = line.size() - kBlockKey.size() + 1;  // columns where a key can begin
  std::uint64_t seen = 0;
  std::size_t at = 0;
  for (; at + kWord <= starts; at += kWord) {
    std::uint64_t word = 0;
    std::memcpy(&word, line.data() + at, kWord);
    seen |= detail::holds_byte(word, kBlockKey[0]) | detail::holds_byte(word, kParameterKey[0]);
  }
  for (; at < starts; ++at) seen |= static_cast<std::uint64_t>(line[at] == kBlockKey[0] || line[at] == kParameterKey[0]);
  if (seen == 0) return keys;
  for (at = 0; at < starts; ++at) {
    if (line[at] == kBlockKey[0]) {
      keys.block_key = keys.block_key || detail::key_at(line, at, kBlockKey);
    } else if (line[at] == kParameterKey[0]) {
      keys.parameter_key = keys.parameter_key || detail::key_at(line, at, kParameterKey);
    }
  }
  return keys;
}

}  // namespace wsspick
