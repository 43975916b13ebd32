// wsspick's start, end to end: the report's name from the argument or the
// prompt and the file it names, the missing-file loop, the refusal of
// wsspick's own working files, and the percentage band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wsspick_support.hpp"

namespace {

using namespace testsupport;

const std::string kWss1 = "   1.00000    ";
const std::string kWss2 = "   2.00000    ";
const std::string kPercent5 = "  5.00    ";

// A report of one fit of WSS 1, whose console line shows it was read.
std::string one_fit_report() {
  Report report;
  report.block().fit("1.0");
  return report.text();
}
const std::string kOneFitLines = kColumnHeader + fit_line(1, true, kWss1, kWss1);

// The name given decides the file read: the text before its first "." (all
// of its trimmed text when there is no "." or it comes first) and ".OUT",
// cut to 32 characters.
TEST(WsspickStart, NameGivenAsArgumentNamesTheFile) {
  struct Case {
    std::string given;
    std::string file;
  };
  const std::string name28(28, 'n');
  const std::string name30(30, 'n');
  const std::string name32(32, 'n');
  // clang-format off
  const Case cases[] = {
      {"fit", "fit.OUT"},
      {"fit.OUT", "fit.OUT"},
      {"fit.txt", "fit.OUT"},
      {"fit.run2.OUT", "fit.OUT"},
      {".OUT", ".OUT.OUT"},
      {name28, name28 + ".OUT"},
      {name30, name30 + ".O"},
      {name32, name32},
      {name32 + "tail", name32},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    Folder folder;
    folder.write(c.file, one_fit_report());

    const auto result = folder.run({c.given, "5"}, "\n");

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, kWsspickBanner + kOneFitLines + run_end(kPercent5, 1));
  }
}

// At the prompt the reply names the file by the same rule; a name whose
// file is missing is said so and asked again, for as long as it takes. A
// missing file named by argument 1 sends the run to the prompts for good, so
// argument 2 is then ignored.
TEST(WsspickStart, PromptsAskAgainUntilTheFileExists) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string console_before_header;
  };
  // clang-format off
  const Case cases[] = {
      {"reply", {}, "fit.txt\n5\n", kWsspickBanner + kWsspickNamePrompt + kPercentAsked},
      {"empty reply, then a good one",
       {},
       "\nfit\n5\n",
       kWsspickBanner + kWsspickNamePrompt + missing_message(".OUT") + kWsspickNamePrompt + kPercentAsked},
      {"two missing names",
       {},
       "nofile\nother.dat\nfit\n5\n",
       kWsspickBanner + kWsspickNamePrompt + missing_message("nofile.OUT") + kWsspickNamePrompt + missing_message("other.OUT") +
           kWsspickNamePrompt + kPercentAsked},
      {"missing file as argument",
       {"nofile", "7"},
       "fit\n5\n",
       kWsspickBanner + missing_message("nofile.OUT") + kWsspickNamePrompt + kPercentAsked},
      {"name as argument only", {"fit"}, "5\n", kWsspickBanner + kPercentAsked},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    folder.write("fit.OUT", one_fit_report());

    const auto result = folder.run(c.args, c.input + "\n");

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, c.console_before_header + kOneFitLines + run_end(kPercent5, 1));
  }
}

// Argument 2 is read from its first 14 characters; a percentage of 0 or
// below becomes 0.001. Two fits of WSS 1 and 2 show where the band ends.
TEST(WsspickStart, PercentageFromArgumentOrReply) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string reply;
    std::string percent_field;
    int count;
  };
  const Case cases[] = {
      {"zero", {"fit", "0"}, "", " 0.100E-02", 1},
      {"negative", {"fit", "-3"}, "", " 0.100E-02", 1},
      {"blank", {"fit", "   "}, "", " 0.100E-02", 1},
      {"fraction", {"fit", "2.5"}, "", "  2.50    ", 1},
      // 12345678901234 in single precision; all 17 digits would give 0.123E+17.
      {"17 digits", {"fit", "12345678901234567"}, "", " 0.123E+14", 2},
      {"reply of 150", {"fit"}, "150\n", "  150.    ", 2},
      {"reply of 100: the limit 2 itself is out", {"fit"}, "100\n", "  100.    ", 1},
      {"empty reply", {"fit"}, "\n", " 0.100E-02", 1},
      {"reply cut at a comma", {"fit"}, "2,5\n", "  2.00    ", 1},
  };
  Report report;
  report.block().fit("1.0").block().fit("2.0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;

    const auto result = folder.run_on(report, c.args, c.reply + "\n");

    EXPECT_EQ(result.exit_code, 0);
    const std::string prompt = c.reply.empty() ? "" : kPercentAsked;
    EXPECT_EQ(result.out, kWsspickBanner + prompt + kColumnHeader + fit_line(1, true, kWss1, kWss1) +
                              fit_line(2, false, kWss2, kWss1) + run_end(c.percent_field, c.count));
  }
}

TEST(WsspickStart, UnreadablePercentageIsFatal) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"fit", "five"}, {"fit"}}) {
    SCOPED_TRACE(args.size());
    Folder folder;
    folder.write("fit.OUT", one_fit_report());

    const auto result = folder.run(args, "five\n");

    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("Bad value during floating point read"), std::string::npos) << result.err;
    EXPECT_FALSE(folder.exists("temp.OUT"));
  }
}

// A report that is one of the files wsspick writes would be cut, overwritten
// or removed while it is read: it is refused like a missing one, whatever
// the name it is reached by, and the run goes on at the prompts.
TEST(WsspickStart, WorkingFilesAreRefusedAsTheReport) {
  struct Case {
    const char* name;
    std::string given;
    std::string file;  // as the message names it
    void (*prepare)(const Folder&);
  };
  const Case cases[] = {
      {"temp.OUT", "temp", "temp.OUT", [](const Folder& f) { f.write("temp.OUT", one_fit_report()); }},
      {"temp.OUT by another path", "./temp", "./temp.OUT",
       [](const Folder& f) { f.write("temp.OUT", one_fit_report()); }},
      {"BEST.OUT", "BEST.OUT", "BEST.OUT", [](const Folder& f) { f.write("BEST.OUT", one_fit_report()); }},
      {"wsspickP.OUT", "wsspickP", "wsspickP.OUT", [](const Folder& f) { f.write("wsspickP.OUT", one_fit_report()); }},
      {"hard link to temp.OUT", "hard", "hard.OUT",
       [](const Folder& f) {
         f.write("temp.OUT", one_fit_report());
         fs::create_hard_link(f.path("temp.OUT"), f.path("hard.OUT"));
       }},
      {"symbolic link to BEST.OUT", "soft.txt", "soft.OUT",
       [](const Folder& f) {
         f.write("BEST.OUT", one_fit_report());
         fs::create_symlink("BEST.OUT", f.path("soft.OUT"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    c.prepare(folder);
    folder.write("fit.OUT", one_fit_report());

    // Argument 2 is not used once the name has been refused.
    const auto result = folder.run({c.given, "7"}, "fit\n5\n\n");

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, kWsspickBanner + working_file_message(c.file) + kWsspickNamePrompt + kPercentAsked +
                              kOneFitLines + run_end(kPercent5, 1));
  }
}

// A folder named temp.OUT is refused as the report too; the run then cannot
// open its block file there, a fatal error.
TEST(WsspickStart, FolderNamedLikeAWorkingFileIsRefused) {
  Folder folder;
  fs::create_directory(folder.path("temp.OUT"));
  folder.write("fit.OUT", one_fit_report());

  const auto result = folder.run({"temp", "5"}, "fit\n5\n\n");

  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find("Cannot open file 'temp.OUT'"), std::string::npos) << result.err;
  EXPECT_EQ(result.out,
            kWsspickBanner + working_file_message("temp.OUT") + kWsspickNamePrompt + kPercentAsked + kColumnHeader);
}

// A name that only resembles a working file is read as usual.
TEST(WsspickStart, CopyOfAWorkingFileIsAcceptedAsTheReport) {
  Folder folder;
  folder.write("temp.OUT", "left by a stopped run\n");
  folder.write("tempcopy.OUT", one_fit_report());

  const auto result = folder.run({"tempcopy", "5"}, "\n");

  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, kWsspickBanner + kOneFitLines + run_end(kPercent5, 1));
}

}  // namespace
