// The texts wsspick looks for in a report line (case and blanks exact, at
// any column of the line's 80 characters).
#pragma once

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

// Marks `found` when the key stands at a column before `starts` that holds
// its first letter, the columns being found with memchr: in most lines the
// letter stands nowhere.
inline void find_key(std::string_view line, std::size_t starts, std::string_view key, bool& found) {
  const char* at = line.data();
  const char* const end = line.data() + starts;
  while (at < end) {
    const void* hit = std::memchr(at, key[0], static_cast<std::size_t>(end - at));
    if (hit == nullptr) return;
    at = static_cast<const char*>(hit);
    if (std::memcmp(at, key.data(), key.size()) == 0) {
      found = true;
      return;
    }
    ++at;
  }
}

}  // namespace detail

// Both keys are tested on every line, each from the columns holding its
// first letter.
inline LineKeys find_line_keys(std::string_view line) {
  LineKeys keys;
  if (line.size() >= kBlockKey.size()) detail::find_key(line, line.size() - kBlockKey.size() + 1, kBlockKey, keys.block_key);
  if (line.size() >= kParameterKey.size()) {
    detail::find_key(line, line.size() - kParameterKey.size() + 1, kParameterKey, keys.parameter_key);
  }
  return keys;
}

}  // namespace wsspick
