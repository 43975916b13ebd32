// From the name the user gives to the report that is read: the text before
// the first "." (all of the name's trimmed text when it holds no "." or
// begins with one) followed by ".OUT", cut to 32 characters.
#include <gtest/gtest.h>

#include <string>

#include "wsspick/report_name.hpp"

namespace {

struct Case {
  std::string given;  // as typed; its field pads it to 32 characters
  std::string file;   // without the blanks that pad it to 32
};

const std::string kName28(28, 'n');

const Case kCases[] = {
    {"fit", "fit.OUT"},
    {"fit.OUT", "fit.OUT"},
    {"fit.txt", "fit.OUT"},
    {"fit.run2.OUT", "fit.OUT"},  // the first "." ends the stem
    {"fit.", "fit.OUT"},
    {"a b.c", "a b.OUT"},
    {" fit", " fit.OUT"},  // leading blanks are part of the name
    {".OUT", ".OUT.OUT"},
    {".hidden.OUT", ".hidden.OUT.OUT"},
    {".", "..OUT"},
    {"", ".OUT"},
    // A stem of 29 characters or more loses the end of ".OUT".
    {kName28, kName28 + ".OUT"},
    {kName28 + "n", kName28 + "n.OU"},
    {kName28 + "nn.x", kName28 + "nn.O"},
    {kName28 + "nnnn", kName28 + "nnnn"},
    {kName28 + "nnnntail", kName28 + "nnnn"},  // the field holds the first 32
};

TEST(WsspickReportName, StemAndOut) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("'" + c.given + "'");
    const wsspick::NameText file = wsspick::report_file_name(wsspick::NameText(c.given));
    EXPECT_EQ(file.view(), c.file + std::string(32 - c.file.size(), ' '));
  }
}

}  // namespace
