// The texts wsspick looks for in a report line (case and blanks exact, at
// any column of the line's 80 characters).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fitrules/section_key.hpp"
#include "textio/fixed_text.hpp"

namespace wsspick {

// A line holding it starts a new block, unless the cancel key stands two
// lines above it.
inline constexpr std::string_view kBlockKey = "FINAL OUTPUT FROM Fitrun";
inline constexpr std::string_view kCancelKey = "MAE  =";
inline constexpr std::size_t kCancelKeyBack = 2;
// A line holding it marks one fit and begins its excerpt.
inline constexpr std::string_view kParameterKey = fitrules::kParameterSectionKey;
// Must stand in the line eight lines above a parameter-section line.
inline constexpr std::string_view kWssLineText = "Final WSS";
inline constexpr std::size_t kWssLineBack = 8;

inline bool contains(std::string_view line, std::string_view text) { return textio::find(line, text) != 0; }

struct LineKeys {
  bool block_key = false;
  bool parameter_key = false;
};

namespace detail {

// Sixteen columns compared at once; the compiler turns these into the
// machine's vector compares where it has them.
using Columns = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kColumns = sizeof(Columns);

inline bool key_at(std::string_view line, std::size_t at, std::string_view key) {
  return at + key.size() <= line.size() && std::memcmp(line.data() + at, key.data(), key.size()) == 0;
}

}  // namespace detail

// Both keys are tested on every line, in one pass: most lines hold the first
// letter of neither key (they differ), so the columns where a key can begin
// are checked for them sixteen at a time without a branch, and only a line
// that holds one is compared column by column.
inline LineKeys find_line_keys(std::string_view line) {
  static_assert(kBlockKey.size() < kParameterKey.size() && kBlockKey[0] != kParameterKey[0]);
  using detail::Columns;
  using detail::kColumns;
  LineKeys keys;
  if (line.size() < kBlockKey.size()) return keys;
  const std::size_t starts = line.size() - kBlockKey.size() + 1;  // columns where a key can begin
  Columns seen{};
  std::size_t at = 0;
  // A group may run past the last column where a key can begin, as long as
  // it stays inside the line: a letter found there leads to no key below.
  for (; at < starts && at + kColumns <= line.size(); at += kColumns) {
    Columns columns;
    std::memcpy(&columns, line.data() + at, kColumns);
    seen |= (columns == static_cast<unsigned char>(kBlockKey[0])) |
            (columns == static_cast<unsigned char>(kParameterKey[0]));
  }
  std::uint64_t halves[2];
  std::memcpy(halves, &seen, sizeof halves);
  bool any = (halves[0] | halves[1]) != 0;
  for (; at < starts; ++at) any = any || line[at] == kBlockKey[0] || line[at] == kParameterKey[0];
  if (!any) return keys;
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
