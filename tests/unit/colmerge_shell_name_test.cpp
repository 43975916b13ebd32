// File names as shell words: plain names stay as they are, anything else is
// single-quoted, and the name is the one the file was opened under.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "colmerge/shell_name.hpp"

namespace {

using colmerge::Name;
using colmerge::shell_name;
using namespace std::string_literals;

struct Case {
  std::string name;  // as its 32-character field holds it (blank-padded)
  std::string word;  // the word the shell gets
};

// clang-format off
const Case kCases[] = {
    {"All_run.txt", "All_run.txt"},
    {"a/b+c-d_e.f9", "a/b+c-d_e.f9"},
    {"ZZ.CSV", "ZZ.CSV"},
    {"All_a b.txt", "'All_a b.txt'"},
    {"it's", "'it'\\''s'"},
    {"'", "''\\'''"},
    {"''", "''\\'''\\'''"},
    {"$(touch x)", "'$(touch x)'"},
    {"`touch x`", "'`touch x`'"},
    {"a;b&c|d", "'a;b&c|d'"},
    {"All_*", "'All_*'"},
    {"~user", "'~user'"},
    {"a\tb", "'a\tb'"},
    {"x\"y", "'x\"y'"},
    {"back\\slash", "'back\\slash'"},
    {"caf\xC3\xA9", "'caf\xC3\xA9'"},
    {"run  ", "run"},                 // trailing blanks are not part of the name
    {"  lead", "'  lead'"},           // leading blanks are
    {"ab\0cd"s, "ab"},                // cut at the first NUL, as the open does
    {"ab \0cd"s, "'ab '"},            // trimmed first, then cut: the blank stays
    {"\0abc"s, "''"},
    {"", "''"},
};
// clang-format on

TEST(ColmergeShellName, QuotesExactlyWhatTheShellWouldReadOtherwise) {
  for (const Case& c : kCases) {
    const Name name(c.name);
    EXPECT_EQ(shell_name(name).trimmed(), c.word) << "name: " << c.name;
  }
}

// The longest name, all quotes, becomes the longest word and is kept whole.
TEST(ColmergeShellName, ThirtyTwoQuotesFillTheWordExactly) {
  const Name name(std::string(32, '\''));
  std::string expected = "'";
  for (int i = 0; i < 32; ++i) expected += "'\\''";
  expected += "'";
  ASSERT_EQ(expected.size(), colmerge::kShellNameLength);
  EXPECT_EQ(shell_name(name).view(), expected);
}

TEST(ColmergeShellName, AFullFieldOfPlainCharactersStaysWhole) {
  const std::string full = "All_abcdefghijklmnopqrstuvwx.txt";
  ASSERT_EQ(full.size(), 32U);
  EXPECT_EQ(shell_name(Name(full)).trimmed(), full);
}

}  // namespace
