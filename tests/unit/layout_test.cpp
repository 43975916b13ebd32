// Record layouts: the items a layout text parses into, and the texts that
// are no layout at all.
#include "textio/layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using textio::ItemKind;
using textio::Layout;

// Every layout the programs read with is a constant that parses at build
// time.
static_assert(Layout("(a)").size() == 1);
static_assert(Layout("(i5)").size() == 1);
static_assert(Layout("(f14.0)").size() == 1);
static_assert(Layout("(13x,g14.0)").size() == 2);

// One item as a short text: kind letter, width, digits; a literal with its
// text as written between the quotes.
std::string describe(const Layout& layout, const textio::Item& item) {
  switch (item.kind) {
    case ItemKind::literal:
      return "'" + std::string(layout.literal(item)) + "'";
    case ItemKind::record_end:
      return "/";
    case ItemKind::open_end:
      return "$";
    case ItemKind::blanks:
      return std::to_string(item.width) + "x";
    case ItemKind::text:
      return item.has_width() ? "a" + std::to_string(item.width) : "a";
    case ItemKind::integer:
      return "i" + std::to_string(item.width) + "." + std::to_string(item.digits);
    case ItemKind::real:
      return "g" + std::to_string(item.width) + "." + std::to_string(item.digits);
  }
  return "?";
}

std::vector<std::string> items_of(const Layout& layout) {
  std::vector<std::string> out;
  for (const auto& item : layout) out.push_back(describe(layout, item));
  return out;
}

TEST(Layout, ParsesTheItems) {
  struct Case {
    std::string_view source;
    std::vector<std::string> items;
    std::size_t values;
  };
  const Case cases[] = {
      {"(g14.4,a,$)", {"g14.4", "a", "$"}, 2},
      {"(1x)", {"1x"}, 0},
      {"(/,'The prefix is ',a,/)", {"/", "'The prefix is '", "a", "/"}, 1},
      {"(/,1x,'WSS within ',g10.3,'% of best ',i5)", {"/", "1x", "'WSS within '", "g10.3", "'% of best '", "i5.0"}, 2},
      {"(9x,'  n',13x,'WSS',7x,'Best WSS')", {"9x", "'  n'", "13x", "'WSS'", "7x", "'Best WSS'"}, 0},
      {"(i3.3)", {"i3.3"}, 1},
      {"(i4.4)", {"i4.4"}, 1},
      {"(a38)", {"a38"}, 1},
      {"(13x,g14.0)", {"13x", "g14.0"}, 1},
      {"(f14.0)", {"g14.0"}, 1},
      // Upper case letters, blanks and tabs outside quotes are the same.
      {" ( G14.4 , A , $ ) ", {"g14.4", "a", "$"}, 2},
      {"(\tI5\t)", {"i5.0"}, 1},
      {"(i 5)", {"i5.0"}, 1},
      {"(X)", {"1x"}, 0},
      // Quoted text keeps its blanks and its doubled quotes until written.
      {"('it''s')", {"'it''s'"}, 0},
      {"(\"a, b\")", {"'a, b'"}, 0},
      {"('  ')", {"'  '"}, 0},
      // A record end or open end needs no comma before it.
      {"(1x/)", {"1x", "/"}, 0},
      {"(/'a')", {"/", "'a'"}, 0},
      {"(a$)", {"a", "$"}, 1},
      {"()", {}, 0},
  };
  for (const auto& c : cases) {
    const auto layout = Layout::parse(c.source);
    ASSERT_TRUE(layout.has_value()) << c.source;
    EXPECT_EQ(items_of(*layout), c.items) << c.source;
    EXPECT_EQ(layout->value_count(), c.values) << c.source;
  }
}

TEST(Layout, RejectsMalformedLayouts) {
  // clang-format off
  const std::string_view cases[] = {
      "", "a", "(", "(a", "a)", "(a))", "(a)x", "((a))",  // the parentheses
      "(a,)", "(,a)", "(a,,i5)",                           // the commas
      "(a a)", "(i5 i5)", "('x'a)",                        // items without a comma
      "('abc)", "(\"abc')",                                // an unclosed quote
      "(0x)", "(14)", "(x5)",                              // blanks items
      "(a0)", "(i0)", "(i65)", "(i5.6)", "(i5.)", "(i)",   // widths
      "(g14)", "(g14.)", "(f14)", "(g.4)",                  // a real field needs w.d
      "(q5)", "(e14.4)", "(b)",                            // items not in use
      "(a,a,a,a,a,a,a,a,a,a,a,a,a,a,a,a,a)",               // more items than a layout holds
  };
  // clang-format on
  for (const auto& source : cases) {
    EXPECT_FALSE(Layout::parse(source).has_value()) << "«" << source << "»";
  }
}

TEST(Layout, CompileTimeAndRunTimeParsesAgree) {
  constexpr Layout kBuilt("(1x,'The WSS(',i3,'*) is ',g14.6,',',g14.6)");
  const auto parsed = Layout::parse(kBuilt.source());
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(items_of(kBuilt), items_of(*parsed));
  EXPECT_EQ(kBuilt.value_count(), 3U);
}

}  // namespace
