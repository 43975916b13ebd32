// FixedText: a character field of fixed length, right-padded with blanks.
// Blank means the space character only; positions are 1-based, as the
// programs count them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

namespace textio {

// Position of the last non-blank character; 0 when all blanks or empty.
constexpr int trimmed_length(std::string_view t) {
  std::size_t n = t.size();
  if (!std::is_constant_evaluated()) {
    // Mostly blank 80-character records are read often: pass over the
    // trailing blanks eight at a time.
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020U;
    while (n >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, t.data() + n - 8, 8);
      if (word != kEightBlanks) break;
      n -= 8;
    }
  }
  while (n > 0 && t[n - 1] == ' ') --n;
  return static_cast<int>(n);
}

constexpr std::string_view trimmed(std::string_view t) {
  return t.substr(0, static_cast<std::size_t>(trimmed_length(t)));
}

// Where the first occurrence of pattern p begins in t (1-based); 0 when p
// does not occur or is longer than t; 1 when p is empty.
constexpr int find(std::string_view t, std::string_view p) {
  if (p.empty()) return 1;
  std::size_t at = t.find(p);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Copies the first min(len(d), len(s)) characters of s into d and fills the
// rest of d with blanks.
constexpr void assign(std::span<char> d, std::string_view s) {
  std::size_t n = s.size() < d.size() ? s.size() : d.size();
  for (std::size_t i = 0; i < n; ++i) d[i] = s[i];
  for (std::size_t i = n; i < d.size(); ++i) d[i] = ' ';
}

// The pieces one after another, as assign gives a single text: cut at the
// length of d or blank-padded to it.
constexpr void assign(std::span<char> d, std::initializer_list<std::string_view> pieces) {
  std::size_t at = 0;
  for (std::string_view piece : pieces) {
    for (std::size_t i = 0; i < piece.size() && at < d.size(); ++i) d[at++] = piece[i];
  }
  for (; at < d.size(); ++at) d[at] = ' ';
}

// Characters i to j of t (1-based, inclusive); empty when j < i. Positions
// outside t are clipped to it.
constexpr std::string_view part(std::string_view t, int i, int j) {
  if (i < 1) i = 1;
  if (j > static_cast<int>(t.size())) j = static_cast<int>(t.size());
  if (j < i) return {};
  return t.substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(j - i + 1));
}

template <std::size_t N>
struct FixedText {
  std::array<char, N> chars;

  constexpr FixedText() { chars.fill(' '); }
  constexpr FixedText(std::string_view s) { textio::assign(std::span<char>(chars), s); }

  static constexpr std::size_t length() { return N; }
  constexpr std::string_view view() const { return {chars.data(), N}; }
  constexpr operator std::string_view() const { return view(); }
  constexpr std::span<char> span() { return std::span<char>(chars); }
  constexpr char* data() { return chars.data(); }
  constexpr const char* data() const { return chars.data(); }
  constexpr char& operator[](std::size_t i) { return chars[i]; }
  constexpr char operator[](std::size_t i) const { return chars[i]; }

  constexpr void assign(std::string_view s) { textio::assign(std::span<char>(chars), s); }
  constexpr void assign(std::initializer_list<std::string_view> pieces) {
    textio::assign(std::span<char>(chars), pieces);
  }
  constexpr int trimmed_length() const { return textio::trimmed_length(view()); }
  constexpr std::string_view trimmed() const { return textio::trimmed(view()); }
};

// a followed by b, nothing trimmed: a text of length len(a) + len(b).
template <std::size_t A, std::size_t B>
constexpr FixedText<A + B> join(const FixedText<A>& a, const FixedText<B>& b) {
  FixedText<A + B> r;
  for (std::size_t i = 0; i < A; ++i) r.chars[i] = a.chars[i];
  for (std::size_t i = 0; i < B; ++i) r.chars[A + i] = b.chars[i];
  return r;
}

}  // namespace textio
