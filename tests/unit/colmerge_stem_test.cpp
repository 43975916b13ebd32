// The stem of a series, cut from the first file's 32-character name by
// position: the four characters before the first "." are the counter; when
// that leaves no stem, the stem ends before the first "0001"; when that too
// leaves none, it is the whole name without its trailing blanks.
#include <gtest/gtest.h>

#include <string>

#include "colmerge/stem.hpp"

namespace {

struct Case {
  std::string name;  // without the blanks that pad it to 32 characters
  int length;
};

const Case kCases[] = {
    // The four characters before the first "." are the counter.
    {"run0001.DAT", 3},
    {"run0001.DAT.bak", 3},
    {"abcdefghij.DAT", 6},  // whatever the four characters are
    {"run01.DAT", 1},
    {"x/run0001.DAT", 5},
    // No stem before the counter: the stem ends before the first "0001".
    {"run0001", 3},
    {"my.run0001.DAT", 6},  // the first "." decides, even before the counter
    {"x.y0001.DAT", 3},
    {"ab.0001", 3},
    {"run0002.0001", 3},  // a "." at position 8 gives 3 before "0001" is looked at
    // Neither: the whole name without its trailing blanks.
    {"a.DAT", 5},
    {".DAT", 4},
    {"name", 4},
    {" lead", 5},
    {"0001.DAT", 8},
    {"0001", 4},  // "0001" at position 1 leaves no stem either
    {"", 0},
    {std::string(32, 'n'), 32},
    {std::string(24, 's') + "0001.DAT", 24},  // all 32 characters used
};

TEST(ColmergeStem, LengthByPosition) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("'" + c.name + "'");
    const std::string field = c.name + std::string(32 - c.name.size(), ' ');
    EXPECT_EQ(colmerge::stem_length(field), c.length);
  }
}

}  // namespace
