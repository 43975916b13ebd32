// The command line, parsed in process and more than once: getopt_long's
// state is reset by every parse, so each case here stands alone. Options
// and names mix in any order, whatever POSIXLY_CORRECT says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "command/command_line.hpp"

namespace {

using colplot::CommandLine;

// Prepends the program name as argv[0]. The pointers point into args, which lives until the parse
// returns. args is taken by value, so the caller's vector is untouched.
CommandLine parse(std::vector<std::string> args) {
  args.insert(args.begin(), "colplot");
  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  return colplot::parse_command_line(static_cast<int>(argv.size()), argv.data());
}

// Gives the UsageError's message, or "(accepted)" when parsing succeeds, so a wrongly accepted
// line fails with a readable value. Any other exception escapes and fails the test.
std::string refusal(std::vector<std::string> args) {
  try {
    parse(std::move(args));
  } catch (const colplot::UsageError& error) {
    return error.what();
  }
  return "(accepted)";
}

TEST(ColplotCommandLine, OptionsAndNamesMixInAnyOrder) {
  // The first round runs with POSIXLY_CORRECT unset and the second with it set. Under it,
  // getopt_long would normally stop at the first name, "All_a.txt", so getting all three inputs
  // shows options after names are still read. The variable is unset at the end of each round.
  for (const char* posix : {"", "1"}) {
    if (*posix != '\0') ::setenv("POSIXLY_CORRECT", posix, 1);
    // The line mixes the attached "--xlabel=dose" with separate values. An empty argument after
    // "--ylabel" is taken as the text, giving an empty Y title.
    const CommandLine line = parse({"All_a.txt", "--no-runs", "All_b.txt", "-o", "c.png", "--title", "T",
                                    "--xlabel=dose", "--ylabel", "", "--scale", "3", "All_c.txt"});
    EXPECT_EQ(line.inputs, (std::vector<std::string>{"All_a.txt", "All_b.txt", "All_c.txt"})) << posix;
    EXPECT_EQ(line.options.output, "c.png");
    EXPECT_EQ(line.options.title, "T");
    EXPECT_EQ(line.options.x_title, "dose");
    EXPECT_EQ(line.options.y_title, "");
    EXPECT_TRUE(line.options.no_runs);
    EXPECT_EQ(line.options.scale, 3);
    EXPECT_FALSE(line.options.within);
    EXPECT_FALSE(line.info);
    ::unsetenv("POSIXLY_CORRECT");
  }
}

TEST(ColplotCommandLine, EachParseStartsAfresh) {
  // The same lines twice, and a refusal between: nothing carries over.
  for (int round = 0; round < 2; ++round) {
    // Each round parses the same lines again. If getopt_long's index carried over, the second
    // round would skip arguments.
    const CommandLine fits = parse({"--within", "2.5", "wsspickP.OUT"});
    ASSERT_TRUE(fits.options.within);
    // --within keeps both the float value and the text as given.
    EXPECT_EQ(fits.options.within->value, 2.5F);
    EXPECT_EQ(fits.options.within->text, "2.5");
    EXPECT_EQ(refusal({"a.txt", "-q"}), "unknown option '-q'");
    // After "--", arguments that look like options are names, so "--help" requests nothing.
    const CommandLine dashed = parse({"-o", "c.svg", "--", "-t.txt", "--help"});
    EXPECT_EQ(dashed.inputs, (std::vector<std::string>{"-t.txt", "--help"}));
    EXPECT_FALSE(dashed.info);
    // An info request wins over a later unknown option, and over --bad before it is refused.
    EXPECT_EQ(parse({"a.txt", "--help", "-q"}).info, cli::InfoRequest::usage);
    EXPECT_EQ(parse({"-h"}).info, cli::InfoRequest::usage);
    EXPECT_EQ(parse({"--version", "--bad"}).info, cli::InfoRequest::version);
  }
}

TEST(ColplotCommandLine, WithinReadsItsPercentage) {
  // 1e-40 is below the smallest normal float but still above 0, so it is accepted. 3.4028235E+38
  // is the largest float.
  const std::pair<const char*, float> cases[] = {
      {"2.5", 2.5F}, {".5", 0.5F}, {"1E1", 10.0F}, {"1e-40", 1e-40F}, {"3.4028235E+38", 3.4028235E+38F},
  };
  for (const auto& [text, value] : cases) {
    const CommandLine line = parse({"--within", text, "wsspickP.OUT"});
    ASSERT_TRUE(line.options.within) << text;
    EXPECT_EQ(line.options.within->value, value) << text;
    EXPECT_EQ(line.options.within->text, text);
  }
}

struct RefusalCase {
  std::vector<std::string> args;
  std::string message;
};

// Numbers out of single-precision range are refused by what they become: "1e-50" rounds to 0 and
// "3.4028236E+38" to infinity. A leading blank, a sign, or a percent sign also refuses the value.
TEST(ColplotCommandLine, RefusalsNameTheOption) {
  const RefusalCase cases[] = {
      {{}, "no table given"},
      {{""}, "the table's name is empty"},
      {{"a.txt", "b.txt"}, "a chart of several tables needs -o FILE to name it"},
      {{"1", "2", "3", "4", "5", "6", "7", "-o", "c"}, "at most 6 tables in one chart; '7' is one too many"},
      {{"a.txt", "-o"}, "-o needs a file name"},
      {{"a.txt", "-o", ""}, "-o needs a file name"},
      {{"a.txt", "-o", "b", "-o", "c"}, "-o given twice"},
      {{"a.txt", "--title", "a", "--title=b"}, "--title given twice"},
      {{"a.txt", "--ylabel"}, "--ylabel needs a text"},
      {{"a.txt", "--within"}, "--within needs a percentage"},
      {{"a.txt", "--within", "1e99"}, "--within takes a percentage above 0; '1e99' is not one"},
      {{"a.txt", "--within", "1e-50"}, "--within takes a percentage above 0; '1e-50' is not one"},
      {{"a.txt", "--within", "3.4028236E+38"}, "--within takes a percentage above 0; '3.4028236E+38' is not one"},
      {{"a.txt", "--within", "0"}, "--within takes a percentage above 0; '0' is not one"},
      {{"a.txt", "--within", "-5"}, "--within takes a percentage above 0; '-5' is not one"},
      {{"a.txt", "--within", "inf"}, "--within takes a percentage above 0; 'inf' is not one"},
      {{"a.txt", "--within", " 5"}, "--within takes a percentage above 0; ' 5' is not one"},
      {{"a.txt", "--within", ""}, "--within takes a percentage above 0; '' is not one"},
      {{"a.txt", "--within", "nan"}, "--within takes a percentage above 0; 'nan' is not one"},
      {{"a.txt", "--within", "5%"}, "--within takes a percentage above 0; '5%' is not one"},
      {{"a.txt", "-o", "a.png", "--scale", "10"}, "--scale takes a whole number from 1 to 8; '10' is not one"},
      {{"a.txt", "-o", "a.png", "--scale", "+2"}, "--scale takes a whole number from 1 to 8; '+2' is not one"},
      {{"a.txt", "-o", "a.pdf", "--scale", "2"}, "--scale fits only a PNG chart (-o NAME.png)"},
      {{"a.txt", "--help=x"}, "'--help' takes no value"},
      {{"a.txt", "--version=2"}, "'--version' takes no value"},
      {{"a.txt", "--nope"}, "unknown option '--nope'"},
      {{"a.txt", "-x"}, "unknown option '-x'"},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Each argument is shown in brackets so an empty one is visible in the failure message.
    for (const auto& arg : c.args) shown += " [" + arg + "]";
    EXPECT_EQ(refusal(c.args), c.message) << shown;
  }
  // The format test ignores case, and 8 is the largest scale allowed.
  EXPECT_EQ(parse({"a.txt", "-o", "A.PNG", "--scale", "8"}).options.scale, 8);
  // The parser accepts an unknown chart extension; the message explains that the refusal comes
  // later.
  EXPECT_EQ(parse({"a.txt", "-o", "chart.jpg"}).options.output, "chart.jpg") << "refused once the inputs are open";
}

}  // namespace

namespace {

TEST(ColplotCommandLine, RangesAndTheLogAxis) {
  // This is the middle of every malformed-range message, between the option's name and the quoted
  // text.
  constexpr const char* kTakes = " takes a range LO:HI of numbers, either end left empty for automatic; ";
  const RefusalCase cases[] = {
      {{"a.txt", "--xrange"}, "--xrange needs a range LO:HI"},
      {{"a.txt", "--yrange", "5"}, std::string("--yrange") + kTakes + "'5' is not one"},
      {{"a.txt", "--yrange", ":"}, std::string("--yrange") + kTakes + "':' is not one"},
      {{"a.txt", "--yrange", ""}, std::string("--yrange") + kTakes + "'' is not one"},
      {{"a.txt", "--xrange", "a:5"}, std::string("--xrange") + kTakes + "'a:5' is not one"},
      {{"a.txt", "--xrange", "1:2:3"}, std::string("--xrange") + kTakes + "'1:2:3' is not one"},
      {{"a.txt", "--xrange", "0: 5"}, std::string("--xrange") + kTakes + "'0: 5' is not one"},
      {{"a.txt", "--xrange", "0:inf"}, std::string("--xrange") + kTakes + "'0:inf' is not one"},
      {{"a.txt", "--xrange", "nan:"}, std::string("--xrange") + kTakes + "'nan:' is not one"},
      {{"a.txt", "--xrange", "1e999:"}, std::string("--xrange") + kTakes + "'1e999:' is not one"},
      {{"a.txt", "--yrange", "5:2"}, "--yrange '5:2': LO must be below HI"},
      {{"a.txt", "--xrange", "3:3"}, "--xrange '3:3': LO must be below HI"},
      {{"a.txt", "--xrange", "0:1", "--xrange", "0:2"}, "--xrange given twice"},
      {{"a.txt", "--ylog=yes"}, "'--ylog' takes no value"},
      {{"a.txt", "--ylog", "--yrange", "0:10"},
       "--ylog draws only values above 0; --yrange '0:10' has an end at or below 0"},
      {{"a.txt", "--yrange", ":-1", "--ylog"},
       "--ylog draws only values above 0; --yrange ':-1' has an end at or below 0"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& arg : c.args) shown += " [" + arg + "]";
    EXPECT_EQ(refusal(c.args), c.message) << shown;
  }
  // The attached form takes a negative low end. "0.1:" leaves the high end empty, so it is
  // automatic. --ylog is accepted because the only given end is above 0.
  const CommandLine line = parse({"a.txt", "--xrange=-2.5:1e3", "--yrange", "0.1:", "--ylog"});
  ASSERT_TRUE(line.options.x_range && line.options.y_range);
  EXPECT_EQ(line.options.x_range->low, -2.5);
  EXPECT_EQ(line.options.x_range->high, 1000.0);
  EXPECT_EQ(line.options.y_range->low, 0.1);
  EXPECT_FALSE(line.options.y_range->high);
  EXPECT_TRUE(line.options.y_log);
  EXPECT_FALSE(parse({"a.txt"}).options.y_log);
}

}  // namespace
