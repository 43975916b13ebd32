// FixedText and its services: trimmed length, find, join, assign and part,
// on 1-based positions, blank meaning the space character only.
#include "textio/fixed_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using textio::FixedText;

// The services are usable in constant expressions (layouts and names built
// at compile time rely on it).
static_assert(textio::trimmed_length("run0001.DAT   ") == 11);
static_assert(textio::find("run0001.DAT", ".DAT") == 8);

TEST(FixedText, TrimmedLength) {
  struct Case {
    std::string_view text;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {"abc  ", 3}, {"abc", 3}, {"     ", 0}, {"", 0}, {" a ", 2},
      // Only the space is a blank: a trailing tab or NUL counts.
      {"a\t", 2}, {"a\t  ", 2}, {std::string_view("a\0 ", 3), 2},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(textio::trimmed_length(c.text), c.expected) << "«" << c.text << "»";
  }
  // Long records, the last non-blank on every position around the groups of
  // eight that are passed over at once.
  for (int k = 0; k <= 40; ++k) {
    const auto marks = static_cast<std::size_t>(k);
    const std::string record = std::string(marks, 'x') + std::string(40 - marks, ' ');
    EXPECT_EQ(textio::trimmed_length(record), k);
    EXPECT_EQ(textio::trimmed_length(std::string_view(record).substr(1)), k > 0 ? k - 1 : 0);
  }
}

TEST(FixedText, Find) {
  struct Case {
    std::string_view text;
    std::string_view pattern;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {"run0001.DAT", "0001", 4},
      {"abcabc", "c", 3},     // the first occurrence
      {"abc", "", 1},         // an empty pattern is found at 1
      {"", "", 1},
      {"ab", "abc", 0},       // longer than the text
      {"ABC", "b", 0},        // case-sensitive
      {"ab c", "b ", 2},      // the pattern's trailing blank counts
      {"abc", "c ", 0},
      {"x.OUT", ".OUT", 2},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(textio::find(c.text, c.pattern), c.expected) << "«" << c.pattern << "» in «" << c.text << "»";
  }
}

TEST(FixedText, AssignCutsOrPads) {
  struct Case {
    std::string_view source;
    std::string_view expected;  // into four characters
  };
  const Case cases[] = {{"abcdefghij", "abcd"}, {"ab", "ab  "}, {"", "    "}, {"wxyz", "wxyz"}, {"a\t", "a\t  "}};
  for (const auto& c : cases) {
    FixedText<4> d("????");
    d.assign(c.source);
    EXPECT_EQ(d.view(), c.expected) << "«" << c.source << "»";
    EXPECT_EQ(FixedText<4>(c.source).view(), c.expected) << "«" << c.source << "»";
  }
}

TEST(FixedText, Part) {
  struct Case {
    int i;
    int j;
    std::string_view expected;
  };
  const std::string_view t = "run0001.DAT";
  const Case cases[] = {{1, 3, "run"}, {4, 7, "0001"}, {8, 11, ".DAT"}, {4, 4, "0"}, {5, 4, ""}, {11, 1, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(textio::part(t, c.i, c.j), c.expected) << c.i << ".." << c.j;
  }
}

TEST(FixedText, JoinKeepsEveryBlank) {
  const FixedText<3> a("ab");
  const FixedText<4> b("cd");
  const auto joined = textio::join(a, b);
  static_assert(decltype(joined)::length() == 7);
  EXPECT_EQ(joined.view(), "ab cd  ");
  EXPECT_EQ(joined.trimmed(), "ab cd");
}

}  // namespace
