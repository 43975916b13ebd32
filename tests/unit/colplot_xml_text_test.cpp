// Text from a file name in the SVG: XML escapes, and U+FFFD for ill-formed
// UTF-8 (one per maximal ill-formed subsequence), control characters and the
// two code points XML forbids.
#include <gtest/gtest.h>

#include <string>

#include "svg/xml_text.hpp"

namespace {

#define FFFD "\xEF\xBF\xBD"

struct XmlCase {
  const char* what;
  std::string in;
  std::string out;
};

// clang-format off
const XmlCase kCases[] = {
    {"markup characters", "a&b<c>\"d'", "a&amp;b&lt;c&gt;&quot;d&apos;"},
    {"two-, three- and four-byte characters stay", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"no-break space and U+FFFD itself stay", "\xC2\xA0" FFFD, "\xC2\xA0" FFFD},
    {"a byte that never starts a character", "a\xFFz", "a" FFFD "z"},
    {"a lone continuation byte", "\x80", FFFD},
    {"a lead byte at the end", "x\xC3", "x" FFFD},
    {"a three-byte character cut after two bytes", "\xE2\x82", FFFD},
    {"a cut character followed by ASCII", "\xE2\x82x", FFFD "x"},
    {"a four-byte character cut after three bytes", "\xF0\x9F\x98!", FFFD "!"},
    {"an overlong slash", "\xC0\xAF", FFFD FFFD},
    {"an overlong three-byte form", "\xE0\x80\xAF", FFFD FFFD FFFD},
    {"a surrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
    {"C0 controls, tab and line feed included", std::string("a\x01\t\n", 4) + std::string(1, '\0') + "b",
     "a" FFFD FFFD FFFD FFFD "b"},
    {"delete and a C1 control", "\x7F\xC2\x85", FFFD FFFD},
    {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", FFFD FFFD},
};
// clang-format on

TEST(ColplotXmlText, EscapesAndReplaces) {
  for (const auto& c : kCases) {
    std::string out = "<";
    colplot::append_xml_text(out, c.in);
    EXPECT_EQ(out, "<" + c.out) << c.what;
  }
}

}  // namespace
