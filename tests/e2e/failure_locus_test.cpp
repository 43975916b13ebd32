// Failures as a user meets them, run as real processes: the locus line names
// the statement's place (its source file and line, found in the source by a
// piece of the statement's own text), then the data (the file an in-memory record came
// from, the line, the field that could not be converted) and the unit; the
// label line and the exit status follow the message table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "process.hpp"
#include "script_run.hpp"
#include "wsspick_support.hpp"

namespace {

namespace fs = std::filesystem;

struct FailureRow {
  std::string name;
  std::string program;
  std::vector<std::string> args;
  std::string input;
  std::vector<std::pair<std::string, std::string>> files;  // written first
  std::vector<std::string> folders;                        // made first
  std::string source;                                      // the failing statement's file, from the project's top
  std::string statement;                                   // a piece of its text that no other line of the file holds
  std::string locus_rest;                                  // the locus line after "At <name>.cpp:<line>"
  std::string message;                                     // after the label
  int status;
};

std::string lines_of(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// A field of 60 bytes: a form feed, a byte that is never UTF-8, a valid
// two-byte letter, nines, and at byte 40 a two-byte letter that the cut splits.
const std::string kLongField = "\f\xff\xc3\xa9" + std::string(35, '9') + "\xc3\xa9" + std::string(19, '9');
const std::string kLongFieldShown = "\\x0C\\xFF\xc3\xa9" + std::string(35, '9') + "\\xC3...";

std::string wss_report() {
  testsupport::Report report;
  report.block().fit("12.5").block().fit("x1.2");  // the second WSS stands on line 18
  return report.text();
}

// colmerge's conversion of a data field, where every bad field of a series
// file fails.
const std::string kReaddata = "colmerge/src/readdata.cpp";
const std::string kRealField = "return textio::read_real_field(";

// "At <base name>:<line>", the line being the one line of the source file
// that holds the piece of the statement's text.
std::string place_of(const std::string& source, const std::string& statement) {
  const std::string text = testsupport::read_file(fs::path(TEST_SOURCE_DIR) / source);
  const std::size_t at = text.find(statement);
  if (at == std::string::npos || text.find(statement, at + 1) != std::string::npos) {
    ADD_FAILURE() << source << " does not hold \"" << statement << "\" exactly once";
    return {};
  }
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  return "At " + fs::path(source).filename().string() + ":" + std::to_string(line);
}

const std::vector<FailureRow>& failure_rows() {
  // clang-format off
  static const std::vector<FailureRow> rows = {
      {"HeaderLineInTheFirstFile", PROGRAM_colmerge, {"run0001.DAT", "2"}, "",
       {{"run0001.DAT", "Time,Signal\n0,1\n"}, {"run0002.DAT", "0,1\n"}}, {}, kReaddata, kRealField,
       ", file 'run0001.DAT', line 1, field 'Time'", "Bad value during floating point read", 2},
      {"BadFieldOnLineSevenOfTheThirdFile", PROGRAM_colmerge, {"run0001.DAT", "3"}, "",
       {{"run0001.DAT", lines_of("1\t2\n", 7)},
        {"run0002.DAT", lines_of("1\t2\n", 7)},
        {"run0003.DAT", lines_of("1\t2\n", 6) + "7\t1.2.3\n"}},
       {}, kReaddata, kRealField, ", file 'run0003.DAT', line 7, field '1.2.3'", "Bad value during floating point read", 2},
      {"LongFieldWithControlAndInvalidBytes", PROGRAM_colmerge, {"run0001.DAT", "2"}, "",
       {{"run0001.DAT", "1 2\n3 " + kLongField + "\r\n"}, {"run0002.DAT", "1 2\n"}}, {}, kReaddata, kRealField,
       ", file 'run0001.DAT', line 2, field '" + kLongFieldShown + "'", "Bad value during floating point read", 2},
      {"TabAndNulInAConsoleField", DRIVER_textio_script, {"read", "5", "(f14.0)", "r", "read", "5", "(f14.0)", "r"},
       std::string("5\n1\t\0002\n", 7), {}, {}, "tests/drivers/textio_script.cpp",
       "return textio::LayoutAt(*parsed);", ", line 2, field '1\\x09\\x002' (unit 5, file 'stdin')",
       "Bad value during floating point read", 2},
      {"EndOfInputAtColmergesFirstPrompt", PROGRAM_colmerge, {}, "", {}, {}, "colmerge/src/start_up.cpp",
       R"s(textio::read_record(kConsoleIn, "(a)", first_name);)s", " (unit 5, file 'stdin')",
       "End of file", 2},
      {"EndOfInputAtWsspicksFirstPrompt", PROGRAM_wsspick, {}, "", {}, {}, "wsspick/src/start_up.cpp",
       R"s(textio::read_record(kConsoleIn, "(a)", run.given_name);)s", " (unit 5, file 'stdin')", "End of file",
       2},
      {"WssThatIsNotANumber", PROGRAM_wsspick, {"fit", "5"}, "\n", {{"fit.OUT", wss_report()}}, {},
       "wsspick/src/report_scan.cpp", R"s("(13x,g14.0)")s", ", file 'fit.OUT', line 18, field '          x1.2'", "Bad value during floating point read", 2},
      {"TableThatCannotBeWritten", PROGRAM_colmerge, {"run0001.DAT", "2"}, "", {{"run0001.DAT", "1 2\n"}},
       {"All_run.txt"}, "colmerge/src/start_up.cpp", "textio::open_unit(kTableUnit,", " (unit 11)", "Cannot open file 'All_run.txt': Is a directory", 2},
  };
  // clang-format on
  return rows;
}

void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class FailureLocus : public ::testing::TestWithParam<FailureRow> {};

TEST_P(FailureLocus, NamesThePlaceTheDataAndTheUnit) {
  const FailureRow& row = GetParam();
  testsupport::TempDir dir;
  for (const auto& [name, content] : row.files) testsupport::write_file(dir / name, content);
  for (const auto& folder : row.folders) fs::create_directory(dir / folder);
  testsupport::RunOptions options;
  options.args = row.args;
  options.input = row.input;
  options.cwd = dir.path();
  const testsupport::RunResult r = testsupport::run_process(row.program, options);

  EXPECT_EQ(r.exit_code, row.status) << r.err;
  const testsupport::FatalReport report = testsupport::parse_fatal(r.err);
  ASSERT_TRUE(report.found) << r.err;
  EXPECT_TRUE(report.listing) << r.err;
  EXPECT_EQ(report.message, row.message);
  EXPECT_EQ(report.locus, place_of(row.source, row.statement) + row.locus_rest);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureLocus, ::testing::ValuesIn(failure_rows()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
