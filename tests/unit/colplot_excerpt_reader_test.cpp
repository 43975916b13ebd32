// Headers of wsspick's excerpt file, read from their end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "input/excerpt_reader.hpp"

namespace {

using Kind = colplot::FitHeader::Kind;

// One line to read, with the kind, field and WSS the reader should give it; the field is checked
// only for kinds other than not_header, and the WSS only for header.
struct HeaderCase {
  const char* what;
  std::string line;
  Kind kind;
  std::string field;
  float wss;
};

// NaN never compares equal, so NaN expectations go through std::isnan in the loop rather than
// EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ColplotExcerptReader, HeadersAreReadFromTheirEnd) {
  // The line is read from its end: in the fourth case the field follows the last ") WSS =", so the
  // same marks earlier in the section text are ignored; the fourteen asterisks still form a field
  // (unreadable), while anything wider than 14 is not a header at all.
  const HeaderCase cases[] = {
      {"as wsspick writes it", " Model and Parameter Definition (002) WSS =  0.318770    ", Kind::header, "0.318770",
       0.318770F},
      {"trailing blanks stripped", "Model and Parameter Definition (002) WSS =  0.318770", Kind::header, "0.318770",
       0.318770F},
      {"past 999 fits", "Model and Parameter Definition (***) WSS =  0.100000E+31", Kind::header, "0.100000E+31",
       1e30F},
      {"section text holding the marks itself",
       "Model and Parameter Definition (1) WSS = 3 ) WSS = (007) WSS =   12.4410    ", Kind::header, "12.4410",
       12.441F},
      {"NaN", "Model and Parameter Definition (004) WSS =           NaN", Kind::header, "NaN", kNaN},
      {"-Infinity", "Model and Parameter Definition (004) WSS =     -Infinity", Kind::header, "-Infinity", -kInf},
      {"asterisks", "Model and Parameter Definition (004) WSS =**************", Kind::unreadable, "**************", 0},
      {"letters", "Model and Parameter Definition (004) WSS =  0.3x8770    ", Kind::unreadable, "0.3x8770", 0},
      {"an empty field", "Model and Parameter Definition (004) WSS =", Kind::unreadable, "", 0},
      {"a field wider than 14", "Model and Parameter Definition (004) WSS =  0.318770     1", Kind::not_header, "", 0},
      {"no section text", " Parameter list (004) WSS =  0.318770    ", Kind::not_header, "", 0},
      {"section text after the brackets", "(004) Model and Parameter Definition WSS = 1", Kind::not_header, "", 0},
      {"no brackets", "Model and Parameter Definition WSS =  0.318770", Kind::not_header, "", 0},
      {"an excerpt line", "  Bmax (fmol/mg)    1245.30      38.21", Kind::not_header, "", 0},
  };
  for (const auto& c : cases) {
    const colplot::FitHeader header = colplot::read_fit_header(c.line);
    EXPECT_EQ(header.kind, c.kind) << c.what;
    // A line that is not a header carries no field to compare.
    if (c.kind == Kind::not_header) continue;
    EXPECT_EQ(header.field, c.field) << c.what;
    // An unreadable field keeps its text but has no value.
    if (c.kind != Kind::header) continue;
    if (std::isnan(c.wss)) {
      EXPECT_TRUE(std::isnan(header.wss)) << c.what;
    } else {
      // An exact comparison: the parsed value must round to the same float as the literal, e.g.
      // "0.100000E+31" to 1e30F.
      EXPECT_EQ(header.wss, c.wss) << c.what;
    }
  }
}

}  // namespace
