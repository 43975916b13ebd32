// Real field scanning, the mantissa: in the one pass over the field its
// digits go into a compact buffer and, as they go, into an integer, the
// significand that the conversion starts from; blanks count for nothing, one
// point may appear. Internal to textio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "field/char_classes.hpp"
#include "field/scan_real/real_chunk.hpp"

namespace textio::detail {

// Every midpoint between two neighbouring floats (and the thresholds to zero
// and to infinity) is a decimal of at most 113 significant digits. A decimal
// cut to 120 digits, with one nonzero digit appended when the cut dropped
// nonzero digits, therefore lies between the same two midpoints as the whole
// decimal and rounds the same, whatever the field's length.
inline constexpr std::ptrdiff_t kKeptDigits = 120;

// The kept digits, the appended nonzero digit, and "e" with a power of ten
// of at most four characters in a move of eight fit; so do whole
// eight-character chunks up to the cap.
inline constexpr std::size_t kCompactSize = kKeptDigits + 1 + 8;

// 10^0 to 10^8: the weight of a run of up to eight digits joined on.
inline constexpr std::uint64_t kChunkWeights[] = {1,       10,        100,        1'000,      10'000,
                                                  100'000, 1'000'000, 10'000'000, 100'000'000};

struct RealDigits {
  const char* stop;    // the field's end, or its first character that is no digit, blank or point
  char* first;         // the first significant digit in the buffer
  char* kept;          // past the last kept digit (and the appended one)
  std::int64_t scale;  // power of ten that the kept digits are multiplied by
  // The kept digits as an integer, modulo 2^64: exact when there are at most
  // 19 (10^19 < 2^64); leading zeros add nothing to it.
  std::uint64_t significand;
  bool seen_point;
  bool second_point;  // the scan stopped at it: the field is a bad value
};

inline RealDigits stopped_at_second_point(const char* p, char* text, char* kept) {
  return {p, text, kept, 0, 0, true, true};
}

// Past the cap: leading zeros are not kept, and digits beyond kKeptDigits
// significant ones only count (in the scale and, when nonzero, in the
// appended digit). text holds the digits before p, from its start to kept,
// leading zeros too, and significand their value.
inline RealDigits scan_capped(const char* p, const char* end, char* text, char* kept, char* kept_at_point,
                              std::uint64_t significand) {
  bool seen_point = kept_at_point != nullptr;
  std::int64_t scale = seen_point ? kept_at_point - kept : 0;
  char* first = text;
  while (first != kept && *first == '0') ++first;
  const auto significant = static_cast<std::size_t>(kept - first);
  std::memmove(text, first, significant);
  kept = text + significant;
  char* const kept_full = text + kKeptDigits;
  bool dropped_nonzero = false;
  for (; p != end; ++p) {
    const char c = *p;
    if (is_digit(c)) {
      if (kept == text && c == '0') {
        if (seen_point) --scale;
      } else if (kept != kept_full) {
        *kept++ = c;
        significand = significand * 10 + digit_value(c);
        if (seen_point) --scale;
      } else {
        dropped_nonzero |= c != '0';
        if (!seen_point) ++scale;
      }
      continue;
    }
    if (c == ' ') continue;
    if (c != '.') break;
    if (seen_point) return stopped_at_second_point(p, text, kept);
    seen_point = true;
  }
  if (dropped_nonzero) {
    *kept++ = '1';
    significand = significand * 10 + 1;
    --scale;
  }
  return {p, text, kept, scale, significand, seen_point, false};
}

struct DigitRun {
  const char* stop;  // the field's end, or a character that is no digit or blank
  char* kept;
  std::uint64_t significand;  // with the run's digits joined on
};

// Copies the digits from p to kept, eight characters at a time, leading
// zeros too, and joins them onto the significand; passes over blanks, up to
// the field's end or a character that is no digit or blank. Watching the
// cap, it stops as soon as kept passes the last place where a whole chunk
// fits below the cap.
template <FieldReach Reach>
inline DigitRun copy_digit_run(FieldText field, const char* p, char* kept, const char* last_whole_chunk,
                               std::uint64_t significand) {
  const char* const end = field.end;
  for (;;) {
    // A short field needs no check here: at its end the chunk is all zeros.
    if (Reach != FieldReach::short_word && p == end) break;
    if (Reach == FieldReach::capped && kept > last_whole_chunk) break;
    const std::uint64_t chunk = next_chunk<Reach>(field, p);
    const std::size_t digits = leading_digits(chunk);
    store_chunk(kept, chunk);
    significand = significand * kChunkWeights[digits] + chunk_value(chunk, digits);
    kept += digits;
    p += digits;
    if (digits == 8) continue;
    if (p == end || *p != ' ') break;
    ++p;
  }
  return {p, kept, significand};
}

// p is the mantissa's first character (before the field's end); text has
// kCompactSize characters. The digits before the point and those after it
// are two runs.
template <FieldReach Reach>
inline RealDigits scan_real_digits(FieldText field, const char* p, char* text) {
  const char* const end = field.end;
  const char* const last_whole_chunk = text + (kKeptDigits - 8);
  DigitRun run = copy_digit_run<Reach>(field, p, text, last_whole_chunk, 0);
  if (Reach == FieldReach::capped && run.kept > last_whole_chunk) {
    return scan_capped(run.stop, end, text, run.kept, nullptr, run.significand);
  }
  const bool seen_point = run.stop != end && *run.stop == '.';
  std::int64_t scale = 0;
  if (seen_point) {
    char* const kept_at_point = run.kept;
    run = copy_digit_run<Reach>(field, run.stop + 1, run.kept, last_whole_chunk, run.significand);
    if (Reach == FieldReach::capped && run.kept > last_whole_chunk) {
      return scan_capped(run.stop, end, text, run.kept, kept_at_point, run.significand);
    }
    if (run.stop != end && *run.stop == '.') return stopped_at_second_point(run.stop, text, run.kept);
    scale = kept_at_point - run.kept;
  }
  // A mark that ends the run of leading zeros.
  *run.kept = 'e';
  char* first = text;
  while (*first == '0') ++first;
  return {run.stop, first, run.kept, scale, run.significand, seen_point, false};
}

}  // namespace textio::detail
