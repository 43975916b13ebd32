// The write statement: whole lines on a file unit, open records, pending
// blanks, text fields, quoted text, in-memory records and the write errors.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "linux_only.hpp"
#include "statement_fixture.hpp"
#include "textio/harness.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace {

using testsupport::fatal_message;
using textio::FixedText;
using textio::write_layout;

constexpr int kFile = 10;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

struct FileCase {
  const char* name;
  void (*writes)();
  std::string expected;
};

class WriteStatement : public testsupport::StatementTest {
 protected:
  // What a new file holds after the writes on unit 10 and its close.
  std::string file_after(void (*writes)()) {
    const auto path = dir / ("out" + std::to_string(++files_) + ".txt");
    textio::open_unit(kFile, path.string(), textio::OpenStatus::unknown);
    writes();
    textio::close_unit(kFile);
    return testsupport::read_file(path);
  }

  void expect_files(const std::vector<FileCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(file_after(c.writes), c.expected) << c.name;
  }

 private:
  int files_ = 0;
};

TEST_F(WriteStatement, WholeLines) {
  // clang-format off
  expect_files({
    {"table row of g14.4 cells, ended by (1x)",
     [] {
       for (float v : {0.0F, 1.0F, 0.5F, 123.456F, 100000.0F, -0.001F}) write_layout(kFile, "(g14.4,a,$)", v, "\t");
       write_layout(kFile, "(1x)");
     },
     "     0.000    \t     1.000    \t    0.5000    \t     123.5    \t    0.1000E+06\t   -0.1000E-02\t\n"},
    {"the WSS line",
     [] { write_layout(kFile, "(1x,'The WSS(',i3,'*) is ',g14.6,',',g14.6)", 3, 12.345678F, 1e30F); },
     " The WSS(  3*) is    12.3457    ,  0.100000E+31\n"},
    {"empty line first",
     [] { write_layout(kFile, "(/,1x,'WSS within ',g10.3,'% of best ',i5)", 5.0F, 7); },
     "\n WSS within   5.00    % of best     7\n"},
    {"column header of blanks items",
     [] { write_layout(kFile, "(9x,'  n',13x,'WSS',7x,'Best WSS')"); },
     blanks(11) + "n" + blanks(13) + "WSS" + blanks(7) + "Best WSS\n"},
    {"record ends around a message",
     [] { write_layout(kFile, "(/,'The prefix is ',a,/)", FixedText<3>("abc")); },
     "\nThe prefix is abc\n\n"},
    {"a prompt continued by the reply's write",
     [] {
       write_layout(kFile, "(/,'Enter the number of DAT files ',$)");
       write_layout(kFile, "(i5)", 3);
     },
     "\nEnter the number of DAT files     3\n"},
    {"(1x) alone", [] { write_layout(kFile, "(1x)"); }, "\n"},
    {"a record end right after an open line gives no empty line",
     [] {
       write_layout(kFile, "(g14.4,a,$)", 1.0F, "\t");
       write_layout(kFile, "(/,'Std Dev   ',a,$)", "\t");
       write_layout(kFile, "(1x)");
     },
     "     1.000    \t\nStd Dev   \t\n"},
    {"a last open record gets no line end", [] { write_layout(kFile, "('X Values >',a,$)", "\t"); }, "X Values >\t"},
    {"a record of any length",
     [] { write_layout(kFile, "(a,'|')", std::string(100000, 'r')); },
     std::string(100000, 'r') + "|\n"},
  });
  // clang-format on
}

TEST_F(WriteStatement, PendingBlanksNeedSomethingAfterThem) {
  // clang-format off
  expect_files({
    {"before a record end", [] { write_layout(kFile, "('a',3x,/,'b')"); }, "a\nb\n"},
    {"at the end of the layout", [] { write_layout(kFile, "('a',3x)"); }, "a\n"},
    {"before text", [] { write_layout(kFile, "('a',3x,'b')"); }, "a   b\n"},
    {"added up", [] { write_layout(kFile, "(2x,3x,i1)", 7); }, "     7\n"},
    {"not carried into the next write",
     [] {
       write_layout(kFile, "('a',3x,$)");
       write_layout(kFile, "('b')");
     },
     "ab\n"},
    {"(1x) after open writes",
     [] {
       write_layout(kFile, "(a,$)", "x\t");
       write_layout(kFile, "(a,$)", "y\t");
       write_layout(kFile, "(1x)");
     },
     "x\ty\t\n"},
  });
  // clang-format on
}

TEST_F(WriteStatement, TextFields) {
  // clang-format off
  expect_files({
    {"(a) of nothing", [] { write_layout(kFile, "(a)", std::string_view()); }, "\n"},
    {"(a) keeps trailing blanks", [] { write_layout(kFile, "(a)", FixedText<32>("abc")); }, "abc" + blanks(29) + "\n"},
    {"(a38) right-justifies a short text", [] { write_layout(kFile, "(a38)", "0123456789"); }, blanks(28) + "0123456789\n"},
    {"(a38) cuts a long text", [] { write_layout(kFile, "(a38)", FixedText<80>(std::string(40, 'x') + "yz")); },
     std::string(38, 'x') + "\n"},
    {"(a3) of exactly three", [] { write_layout(kFile, "(a3,a)", "abc", "d"); }, "abcd\n"},
    {"bytes unchanged", [] { write_layout(kFile, "(a)", std::string_view("\t\0\xff", 3)); }, std::string("\t\0\xff\n", 4)},
  });
  // clang-format on
}

TEST_F(WriteStatement, QuotedText) {
  // clang-format off
  expect_files({
    {"doubled apostrophe", [] { write_layout(kFile, "('it''s')"); }, "it's\n"},
    {"doubled double quote", [] { write_layout(kFile, "(\"say \"\"hi\"\"\")"); }, "say \"hi\"\n"},
    {"the other quote is not collapsed", [] { write_layout(kFile, "('say \"\"hi\"\"')"); }, "say \"\"hi\"\"\n"},
    {"nor the apostrophe in double quotes", [] { write_layout(kFile, "(\"it''s\")"); }, "it''s\n"},
    {"a lone quote", [] { write_layout(kFile, "('''')"); }, "'\n"},
    {"blanks at both ends", [] { write_layout(kFile, "('  a  ',i1)", 1); }, "  a  1\n"},
  });
  // clang-format on
}

TEST_F(WriteStatement, InMemoryRecords) {
  struct Case {
    const char* name;
    void (*write)(FixedText<8>&);
    std::string_view expected;
  };
  const Case cases[] = {
      {"zero-filled", [](FixedText<8>& r) { write_layout(r, "(i4.4)", 7); }, "0007    "},
      {"rest set to blanks", [](FixedText<8>& r) { write_layout(r, "(i3)", 7); }, "  7     "},
      {"exactly full", [](FixedText<8>& r) { write_layout(r, "(a,i2)", "abcdef", 12); }, "abcdef12"},
      {"trailing blanks items dropped", [](FixedText<8>& r) { write_layout(r, "('abcdef',5x)"); }, "abcdef  "},
      {"open end", [](FixedText<8>& r) { write_layout(r, "('ab',$)"); }, "ab      "},
      {"nothing", [](FixedText<8>& r) { write_layout(r, "(a)", ""); }, "        "},
      {"quoted text", [](FixedText<8>& r) { write_layout(r, "('a''b',2x,i1)", 5); }, "a'b  5  "},
  };
  for (const auto& c : cases) {
    FixedText<8> record("????????");
    c.write(record);
    EXPECT_EQ(record.view(), c.expected) << c.name;
  }

  FixedText<4> four;
  write_layout(four, "(i4.4)", 12345);
  EXPECT_EQ(four.view(), "****");
  FixedText<40> forty;
  write_layout(forty, "(a)", FixedText<40>(std::string(39, 'n') + "!"));
  EXPECT_EQ(forty.view(), std::string(39, 'n') + "!");
  FixedText<14> field;
  write_layout(field, "(g14.4)", 0.99995F);
  EXPECT_EQ(field.view(), "     1.000    ");
}

// A fuzzer found this (fuzz/fuzz_layout.cpp): a text item given no
// characters (an empty text without storage) copied them into an in-memory
// record from a null pointer, undefined behaviour that shows only in the
// sanitize build. It writes nothing; the record is blank-padded.
TEST_F(WriteStatement, TextItemWithoutCharactersIntoInMemoryRecord) {
  FixedText<20> record("previous content");
  write_layout(record, "(g14.4,a,$)", 1.0F, std::string_view{});
  EXPECT_EQ(record.view(), "     1.000          ");
  write_layout(record, "(a,'|')", std::string_view{});
  EXPECT_EQ(record.view(), "|                   ");
}

TEST_F(WriteStatement, EndOfRecord) {
  // clang-format off
  const struct {
    const char* name;
    void (*write)();
  } cases[] = {
      {"a text one too long", [] { FixedText<4> r; write_layout(r, "(a)", "abcde"); }},
      {"an integer field too wide", [] { FixedText<4> r; write_layout(r, "(i5)", 1); }},
      {"a second record", [] { FixedText<10> r; write_layout(r, "('ab',/,'c')"); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(fatal_message(c.write), "End of record") << c.name;
  }
}

// A layout parsed at run time is matched to the values when the statement
// runs: one value per data item, each of the item's kind. A mismatch ends
// the run before anything is written.
TEST_F(WriteStatement, RunTimeLayoutMustFitItsValues) {
  using textio::Value;
  struct Case {
    std::string_view layout;
    std::vector<Value> values;
    std::string expected;  // the run's end; after a fitting write, "|" and the in-memory record trimmed
  };
  const std::string went_on = "(the run went on)";
  const Case cases[] = {
      {"(i5,g14.4)", {Value(1.0F), Value(2)}, "Layout '(i5,g14.4)' does not match its values"},
      {"(i5)", {Value(1), Value(2)}, "Layout '(i5)' does not match its values"},
      {"(i5,g14.4)", {Value(1)}, "Layout '(i5,g14.4)' does not match its values"},
      {"(i5)", {Value("five")}, "Layout '(i5)' does not match its values"},
      {"(a)", {Value(7)}, "Layout '(a)' does not match its values"},
      {"(f14.0)", {Value(7)}, "Layout '(f14.0)' does not match its values"},
      {"(g14.4)", {Value(std::string_view("1.0"))}, "Layout '(g14.4)' does not match its values"},
      {"('x')", {Value(1)}, "Layout '('x')' does not match its values"},
      {"(a,a)", {}, "Layout '(a,a)' does not match its values"},
      // The layout as it was written, blanks and case kept.
      {" ( A , $ ) ", {Value(1.0F)}, "Layout ' ( A , $ ) ' does not match its values"},
      {"(i5,g14.4)", {Value(2), Value(1.0F)}, went_on + "|    2     1.000"},
      {"(a,'=',g14.4)", {Value("x"), Value(0.5F)}, went_on + "|x=    0.5000"},
      {"(1x)", {}, went_on + "|"},
  };
  textio::open_unit(kFile, (dir / "mismatch.txt").string(), textio::OpenStatus::unknown);
  for (const auto& c : cases) {
    const auto parsed = textio::Layout::parse(c.layout);
    ASSERT_TRUE(parsed.has_value()) << c.layout;
    const textio::LayoutAt at(*parsed);
    FixedText<20> record("previous");
    const std::string memory = fatal_message([&] { textio::write_statement(record.span(), at, c.values); });
    const std::string got = memory == went_on ? memory + "|" + std::string(record.trimmed()) : memory;
    EXPECT_EQ(got, c.expected) << c.layout << " into an in-memory record";
    if (memory != went_on) {
      EXPECT_EQ(record.view(), FixedText<20>("previous").view()) << c.layout;
    }
    EXPECT_EQ(fatal_message([&] { textio::write_statement(kFile, at, c.values); }), memory) << c.layout << " to a file";
  }
  textio::close_unit(kFile);
  // Only the fitting writes reached the file.
  EXPECT_EQ(testsupport::read_file(dir / "mismatch.txt"), "    2     1.000    \nx=    0.5000    \n\n");
}

TEST_F(WriteStatement, WriteErrors) {
  // Console input is connected for reading only.
  EXPECT_EQ(fatal_message([] { write_layout(textio::kConsoleIn, "('x')"); }), "Cannot write to file opened for READ");
  EXPECT_EQ(fatal_message([] { write_layout(12, "('x')"); }), "Unit 12 is not connected");
}

// A layout made ahead of its statement is copied at the statement, which
// takes the layout by value: a failure names the statement's line, never the
// line where the layout was made.
TEST_F(WriteStatement, FailureOfALayoutMadeAheadNamesTheStatementsLine) {
  SKIP_UNLESS_LINUX("/dev/full");
  static constexpr textio::LayoutFor<std::int32_t> kMadeAhead("(i5)");
  const int made_on = __LINE__ - 1;
  textio::open_unit(kFile, "/dev/full", textio::OpenStatus::old_file);
  int written_on = 0;
  try {
    written_on = __LINE__ + 1;           // the write's own line, the next
    write_layout(kFile, kMadeAhead, 7);  // a device: written at the record's end
    FAIL() << "the write to /dev/full went through";
  } catch (const textio::harness::RunEnded& ended) {
    EXPECT_EQ(ended.message, "Cannot write to file '/dev/full': No space left on device");
    EXPECT_STREQ(ended.site.file, __FILE__);
    EXPECT_EQ(ended.site.line, written_on);
    EXPECT_NE(ended.site.line, made_on);
  }
}

}  // namespace
