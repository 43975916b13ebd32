// The read statement: records taken from the console (a pipe), files and
// in-memory records; line ends, commas, the pass-over, the end of input and
// the read errors.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "statement_fixture.hpp"
#include "textio/records.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace {

using testsupport::fatal_message;
using textio::FixedText;
using textio::read_record;
using textio::read_record_or_end;
using textio::ReadStatus;

constexpr int kConsole = textio::kConsoleIn;
constexpr int kFile = 10;

enum class Source { console, file };
constexpr Source kSources[] = {Source::console, Source::file};
const char* name_of(Source s) { return s == Source::console ? "console" : "file"; }

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

constexpr std::string_view kBadInteger = "Bad value during integer read";
constexpr std::string_view kBadReal = "Bad value during floating point read";
constexpr std::string_view kPastEnd =
    "Sequential READ or WRITE not allowed after EOF marker, possibly use REWIND or BACKSPACE";

class ReadStatement : public testsupport::StatementTest {
 protected:
  // Connects the source holding text; gives the unit to read from.
  int feed(Source source, std::string_view text) {
    if (source == Source::console) {
      feed_console(text);
      return kConsole;
    }
    textio::close_unit(kFile);
    feed_file(kFile, text);
    return kFile;
  }

  // Every record of the source read with "(a)" into 10 characters, up to
  // the end of input.
  std::vector<std::string> records(int unit) {
    std::vector<std::string> out;
    FixedText<10> line;
    while (read_record_or_end(unit, "(a)", line) == ReadStatus::done) out.emplace_back(line.trimmed());
    return out;
  }
};

// Each line is followed by the line "99": reading it after the field shows
// that the rest of the first line was passed over.
constexpr std::string_view kNext = "\n99\n";

TEST_F(ReadStatement, IntegerFieldFromTheConsole) {
  struct Case {
    std::string_view line;
    std::int32_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {"12345678", 12345}, {"  7", 7}, {"", 0}, {"-3", -3}, {"1 2", 12},
      {"12,34", 12},        // a comma ends a number field
      {"      7", 0},       // the 7 lies outside the field
      {"-   ", 0},          // a sign before blanks only
  };
  // clang-format on
  for (Source source : kSources) {
    for (const auto& c : cases) {
      const int unit = feed(source, std::string(c.line) + std::string(kNext));
      std::int32_t k = -1;
      std::int32_t next = -1;
      read_record(unit, "(i5)", k);
      read_record(unit, "(i5)", next);
      EXPECT_EQ(k, c.expected) << name_of(source) << " «" << c.line << "»";
      EXPECT_EQ(next, 99) << name_of(source) << " «" << c.line << "»";
    }
  }
}

TEST_F(ReadStatement, BadFieldsEndTheRun) {
  struct Case {
    std::string_view line;
    bool integer;  // read with "(i5)", else with "(f14.0)"
  };
  const Case cases[] = {{"abc", true},  {"-", true},   {"1x", true},    {"+", true},
                        {"abc", false}, {"1e", false}, {"1.2.3", false}};
  for (const auto& c : cases) {
    feed_console(std::string(c.line) + "\n");
    const std::string message = fatal_message([&c] {
      std::int32_t k = 0;
      float x = 0.0F;
      if (c.integer) {
        read_record(kConsole, "(i5)", k);
      } else {
        read_record(kConsole, "(f14.0)", x);
      }
    });
    EXPECT_EQ(message, c.integer ? kBadInteger : kBadReal) << "«" << c.line << "»";
  }
}

TEST_F(ReadStatement, RealFieldFromTheConsole) {
  struct Case {
    std::string_view line;
    float expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // clang-format off
  const Case cases[] = {
      {"2", 2.0F}, {"2.5", 2.5F}, {"1e3", 1000.0F}, {"1.5D2", 150.0F}, {"1.5-3", 0.0015F}, {"", 0.0F},
      // The value of the first 14 characters, rounded to single precision.
      {"12345678901234567890", 12345679020032.0F},
      {"2,5", 2.0F}, {"-", 0.0F}, {"-0", -0.0F}, {"inf", inf}, {"1e40", inf},
  };
  // clang-format on
  for (Source source : kSources) {
    for (const auto& c : cases) {
      const int unit = feed(source, std::string(c.line) + std::string(kNext));
      float x = 7.0F;
      std::int32_t next = -1;
      read_record(unit, "(f14.0)", x);
      read_record(unit, "(i5)", next);
      EXPECT_EQ(bits(x), bits(c.expected)) << name_of(source) << " «" << c.line << "» gave " << x;
      EXPECT_EQ(next, 99) << name_of(source) << " «" << c.line << "»";
    }
  }
  feed_console("-NaN\n");
  float x = 0.0F;
  read_record(kConsole, "(f14.0)", x);
  EXPECT_TRUE(std::isnan(x));
  EXPECT_TRUE(std::signbit(x));
}

TEST_F(ReadStatement, RealFieldsFromInMemoryRecords) {
  struct Case {
    std::string_view text;
    const char* layout;
    float expected;
  };
  // Fourteen characters of the record: 1.234567890123.
  // clang-format off
  const Case cases[] = {
      {"1.23456789012345678", "(f14.0)", 1.234567890123F},
      {"     2.5", "(f14.0)", 2.5F},
      {"abc", "(13x,g14.0)", 0.0F},               // the text ends before column 14
      {"0123456789abc", "(13x,g14.0)", 0.0F},     // ... or right at it
      {"0123456789abc  1.2345E+01  ", "(13x,g14.0)", 12.345F},
      {"0123456789abc  1.5", "(13x,g14.0)", 1.5F},  // a field cut short by the record's end
      {"0123456789abc12345678901234567", "(13x,g14.0)", 12345678901234.0F},
  };
  // clang-format on
  for (const auto& c : cases) {
    const FixedText<80> record(c.text);
    float x = 7.0F;
    const auto layout = textio::Layout::parse(c.layout);
    ASSERT_TRUE(layout.has_value());
    read_record(record, *layout, x);
    EXPECT_EQ(bits(x), bits(c.expected)) << c.layout << " «" << c.text << "» gave " << x;
  }
  // In an in-memory record a comma is an ordinary character.
  EXPECT_EQ(fatal_message([] {
              float x = 0.0F;
              read_record(FixedText<80>("2,5"), "(f14.0)", x);
            }),
            kBadReal);
  std::int32_t k = 0;
  read_record(FixedText<10>("  42"), "(i5)", k);
  EXPECT_EQ(k, 42);
}

TEST_F(ReadStatement, RealFieldOfAnyLength) {
  EXPECT_EQ(textio::read_real_field("1.5e3"), 1500.0F);
  EXPECT_EQ(textio::read_real_field("  -2  "), -2.0F);
  EXPECT_EQ(textio::read_real_field("00000000000000000000000000000000000000012.5"), 12.5F);
  EXPECT_EQ(textio::read_real_field("1e0000000000000000000000000000001"), 10.0F);
  EXPECT_EQ(textio::read_real_field("125", 2), 1.25F);  // two implied decimals
  // An exponent that would wrap a 32-bit integer back to 1 stays too large.
  for (std::string_view field : {"1e4294967297", "1,5", "x"}) {
    EXPECT_EQ(fatal_message([field] { (void)textio::read_real_field(field); }), kBadReal) << field;
  }
}

TEST_F(ReadStatement, LineEnds) {
  const std::vector<std::string> expected = {"a", "bb", "", "ccc"};
  const std::string_view files[] = {
      "a\nbb\n\nccc\n",          // LF
      "a\r\nbb\r\n\r\nccc\r\n",  // CR LF
      "a\rbb\r\rccc\r",          // lone CR
      "a\nbb\n\nccc",            // no final line end
      "a\r\nbb\r\rccc",          // mixed
  };
  for (Source source : kSources) {
    for (std::size_t i = 0; i < std::size(files); ++i) {
      const int unit = feed(source, files[i]);
      EXPECT_EQ(records(unit), expected) << name_of(source) << ", file " << i;
    }
  }
}

TEST_F(ReadStatement, TextFieldTakesTheLineAsItIs) {
  const std::string hundred = std::string(80, 'a') + std::string(20, 'b');
  feed_file(kFile, hundred + "\n0123456789\na\tb\t,c\n");
  FixedText<80> line;
  read_record(kFile, "(a)", line);
  EXPECT_EQ(line.view(), std::string(80, 'a'));
  read_record(kFile, "(a)", line);
  EXPECT_EQ(line.view(), "0123456789" + std::string(70, ' '));
  read_record(kFile, "(a)", line);
  EXPECT_EQ(line.trimmed(), "a\tb\t,c");  // tabs and commas kept
}

// Whenever the rest of a record is passed over, a CR ends it as an LF does.
TEST_F(ReadStatement, PassOverStopsAtCarriageReturn) {
  const std::string long_line = std::string(100, 'x');
  for (Source source : kSources) {
    int unit = feed(source, long_line + "\rnext\r");
    FixedText<80> line;
    read_record(unit, "(a)", line);
    read_record(unit, "(a)", line);
    EXPECT_EQ(line.trimmed(), "next") << name_of(source);

    unit = feed(source, "12345678901234567\r2\r12,34\r5\r\n6");
    float x = 0.0F;
    std::int32_t k = 0;
    read_record(unit, "(f14.0)", x);
    EXPECT_EQ(x, 12345678901234.0F) << name_of(source);
    read_record(unit, "(f14.0)", x);
    EXPECT_EQ(x, 2.0F) << name_of(source);
    read_record(unit, "(i5)", k);
    EXPECT_EQ(k, 12) << name_of(source);
    read_record(unit, "(i5)", k);
    EXPECT_EQ(k, 5) << name_of(source);
    read_record(unit, "(i5)", k);
    EXPECT_EQ(k, 6) << name_of(source);
  }
}

TEST_F(ReadStatement, EndOfInput) {
  // With a handler: the status, the destination untouched, the unit past
  // its end.
  feed_file(kFile, "");
  FixedText<10> line("keep");
  EXPECT_EQ(read_record_or_end(kFile, "(a)", line), ReadStatus::end_of_file);
  EXPECT_EQ(line.trimmed(), "keep");
  EXPECT_EQ(fatal_message([] {
              FixedText<10> l;
              read_record(kFile, "(a)", l);
            }),
            kPastEnd);
  EXPECT_EQ(fatal_message([] { textio::write_layout(kFile, "('x')"); }), kPastEnd);

  // After the last record, whether or not it had its line end.
  for (std::string_view text : {"7\n", "7", "7\r"}) {
    feed_file(11, text);
    std::int32_t k = 0;
    EXPECT_EQ(read_record_or_end(11, "(i5)", k), ReadStatus::done);
    k = -1;
    EXPECT_EQ(read_record_or_end(11, "(i5)", k), ReadStatus::end_of_file) << text.size();
    EXPECT_EQ(k, -1);
    textio::close_unit(11);
  }

  // Without a handler: the console at its end.
  feed_console("");
  EXPECT_EQ(fatal_message([] {
              std::int32_t k = 0;
              read_record(kConsole, "(i5)", k);
            }),
            "End of file");
}

// Destinations named by letters: i an integer, r a real, t a text of 8
// characters, each holding a mark of its own until a read fills it.
class LetteredDestinations {
 public:
  explicit LetteredDestinations(std::string_view letters) : letters_(letters) {
    for (char d : letters_) {
      if (d == 'i') dests_.emplace_back(k_);
      if (d == 'r') dests_.emplace_back(x_);
      if (d == 't') dests_.emplace_back(text_);
    }
  }
  LetteredDestinations(const LetteredDestinations&) = delete;
  LetteredDestinations& operator=(const LetteredDestinations&) = delete;

  std::vector<textio::Destination>& dests() { return dests_; }
  void unread() {
    k_ = -1;
    x_ = -1.0F;
    text_.assign("unread");
  }
  // What the destinations hold, in order.
  std::string held() const {
    std::string out;
    for (char d : letters_) {
      if (!out.empty()) out += ' ';
      if (d == 'i') out += std::to_string(k_);
      if (d == 'r') out += std::to_string(x_);
      if (d == 't') out += "[" + std::string(text_.trimmed()) + "]";
    }
    return out;
  }

 private:
  std::string_view letters_;
  std::int32_t k_ = -1;
  float x_ = -1.0F;
  FixedText<8> text_{"unread"};
  std::vector<textio::Destination> dests_;
};

// A layout parsed at run time is matched to the destinations when the
// statement runs: one per data item, each of the item's kind. A mismatch
// ends the run before any field is converted.
TEST_F(ReadStatement, RunTimeLayoutMustFitItsDestinations) {
  struct Case {
    std::string_view layout;
    std::string_view dests;  // one letter each, as LetteredDestinations reads them
    std::string expected;    // the run's end; after a fitting read, what the destinations hold
  };
  const std::string mismatch = "' does not match its values";
  const Case cases[] = {
      {"(i5)", "r", "Layout '(i5)" + mismatch},
      {"(f14.0)", "i", "Layout '(f14.0)" + mismatch},
      {"(13x,g14.0)", "t", "Layout '(13x,g14.0)" + mismatch},
      {"(a)", "i", "Layout '(a)" + mismatch},
      {"(i5)", "ii", "Layout '(i5)" + mismatch},
      {"(i2,i2)", "i", "Layout '(i2,i2)" + mismatch},
      {"(1x)", "t", "Layout '(1x)" + mismatch},
      {"(i2,1x,f4.0,a)", "itr", "Layout '(i2,1x,f4.0,a)" + mismatch},
      {"(i2,1x,f4.0,a)", "irt", "12 3.500000 [abc]"},
      {"(1x)", "", ""},
  };
  constexpr std::string_view kLine = "12 3.5 abc";
  for (Source source : kSources) {
    for (const auto& c : cases) {
      const auto parsed = textio::Layout::parse(c.layout);
      ASSERT_TRUE(parsed.has_value()) << c.layout;
      const textio::LayoutAt at(*parsed);
      LetteredDestinations d(c.dests);
      const int unit = feed(source, std::string(kLine) + "\n");
      std::string ended = fatal_message([&] { (void)textio::read_statement(unit, at, d.dests(), true); });
      EXPECT_EQ(ended == "(the run went on)" ? d.held() : ended, c.expected) << name_of(source) << " " << c.layout;
      d.unread();
      ended = fatal_message([&] { textio::read_statement(FixedText<20>(kLine).trimmed(), at, d.dests()); });
      EXPECT_EQ(ended == "(the run went on)" ? d.held() : ended, c.expected) << "in-memory " << c.layout;
    }
  }
  // The templates given a layout parsed at run time match it the same way.
  const auto real_layout = textio::Layout::parse("(f14.0)");
  ASSERT_TRUE(real_layout.has_value());
  EXPECT_EQ(fatal_message([&] {
              std::int32_t k = 0;
              read_record(FixedText<10>("42"), *real_layout, k);
            }),
            "Layout '(f14.0)" + mismatch);
  EXPECT_EQ(fatal_message([&] {
              FixedText<10> record;
              textio::write_layout(record, *real_layout, std::int32_t{42});
            }),
            "Layout '(f14.0)" + mismatch);
}

TEST_F(ReadStatement, ReadErrors) {
  // Console output is connected for writing only.
  EXPECT_EQ(fatal_message([] {
              FixedText<4> t;
              read_record(textio::kConsoleOut, "(a)", t);
            }),
            "Cannot read from file opened for WRITE");
  EXPECT_EQ(fatal_message([] {
              FixedText<4> t;
              read_record(12, "(a)", t);
            }),
            "Unit 12 is not connected");
}

TEST_F(ReadStatement, WholeRecordOfAnyLength) {
  // Longer than a file block and than a pipe read; the records after it
  // keep their line ends.
  const std::string long_line = std::string(20000, 'w') + "|";
  for (Source source : kSources) {
    const int unit = feed(source, long_line + "\nx\ry\r\n\nlast");
    std::vector<std::string> got;
    std::string line;
    while (textio::read_whole_record(unit, line) == ReadStatus::done) got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{long_line, "x", "y", "", "last"})) << name_of(source);
    EXPECT_EQ(fatal_message([unit] {
                std::string l;
                (void)textio::read_whole_record(unit, l);
              }),
              kPastEnd);
  }
}

}  // namespace
