// The two keys wsspick looks for in every report line: "FINAL OUTPUT FROM
// Fitrun" starts a block, "Model and Parameter Definition" marks a fit. Each
// counts at any column of the line as read (its first 80 characters), with
// case and blanks exact; a line may hold both.
#include <gtest/gtest.h>

#include <string>

#include "wsspick/report_keys.hpp"

namespace {

const std::string kBlock = "FINAL OUTPUT FROM Fitrun";             // 24 characters
const std::string kParameters = "Model and Parameter Definition";  // 30 characters

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The line as an 80-character record holds it: cut or blank-padded.
std::string record(std::string text) {
  text.resize(80, ' ');
  return text;
}

struct Case {
  const char* name;
  std::string line;
  bool block;
  bool parameters;
};

const Case kCases[] = {
    {"empty", "", false, false},
    {"blank record", record(""), false, false},
    {"shorter than either key", "FINAL OUTPUT", false, false},
    {"block key alone", kBlock, true, false},
    {"parameter key alone", kParameters, false, true},
    {"block key as in a report", record(" " + kBlock + "   next fit"), true, false},
    {"parameter key as in a report", record(" " + kParameters), false, true},
    // Where the key begins, across the sixteen-column groups the search
    // looks at together.
    {"block key at column 16", record(blanks(15) + kBlock), true, false},
    {"block key at column 17", record(blanks(16) + kBlock), true, false},
    {"block key at column 18", record(blanks(17) + kBlock), true, false},
    {"block key at column 33", record(blanks(32) + kBlock), true, false},
    {"block key ending at column 80", blanks(56) + kBlock, true, false},
    {"parameter key ending at column 80", blanks(50) + kParameters, false, true},
    {"block key cut at column 80", record(blanks(57) + kBlock), false, false},
    {"parameter key cut at column 80", record(blanks(51) + kParameters), false, false},
    {"both keys", record(kBlock + " " + kParameters), true, true},
    {"both keys, parameter key first", record(kParameters + kBlock), true, true},
    // The first letters of both keys everywhere, but neither key.
    {"first letters only", record(std::string(40, 'F') + std::string(40, 'M')), false, false},
    {"key after a near miss", record("FINAL OUTPUT FROM Fitru " + kBlock), true, false},
    {"other case", record("final output from fitrun"), false, false},
    {"other blanks", record("FINAL  OUTPUT FROM Fitrun"), false, false},
    {"parameter key with one letter off", record("Model and parameter Definition"), false, false},
    {"start of the parameter key only", record("Model and Parameter"), false, false},
};

TEST(WsspickReportKeys, FoundAtAnyColumn) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const wsspick::LineKeys keys = wsspick::find_line_keys(c.line);
    EXPECT_EQ(keys.block_key, c.block);
    EXPECT_EQ(keys.parameter_key, c.parameters);
  }
}

}  // namespace
