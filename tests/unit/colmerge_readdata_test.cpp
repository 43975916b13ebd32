// The data line reader on a real file unit, in process: field splitting,
// whole lines and whole fields, line ends, the end of the file and bad
// values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "colmerge/readdata.hpp"
#include "process.hpp"
#include "textio/harness.hpp"
#include "textio/units.hpp"

namespace {

using testsupport::TempDir;

constexpr std::int32_t kUnit = 10;

using colmerge::Point;

class ColmergeReadData : public ::testing::Test {
 protected:
  void SetUp() override { textio::harness::enable(); }
  void TearDown() override { textio::harness::reset(); }

  void open(const std::string& content) {
    testsupport::write_file(dir_ / "series.DAT", content);
    textio::open_unit(kUnit, (dir_ / "series.DAT").string(), textio::OpenStatus::old_file);
  }

  // Every point of the file, until readdata reports its end.
  std::vector<Point> read_all(const std::string& content) {
    open(content);
    std::vector<Point> points;
    while (const std::optional<Point> p = colmerge::readdata(kUnit)) {
      points.push_back(*p);
      if (points.size() > 10) break;
    }
    return points;
  }

  // The fatal message the conversion of the file's first line ends the run with.
  std::string failure_of(const std::string& content) {
    open(content);
    try {
      (void)colmerge::readdata(kUnit);
    } catch (const textio::harness::RunEnded& ended) {
      EXPECT_EQ(ended.how, textio::detail::EndKind::failed);
      EXPECT_EQ(ended.status, 2);
      return ended.message;
    }
    return "(no failure)";
  }

 private:
  TempDir dir_;
};

void expect_point(const Point& got, const Point& want, const std::string& line) {
  EXPECT_EQ(got.x, want.x) << "line: " << line;
  EXPECT_EQ(got.y, want.y) << "line: " << line;
  EXPECT_EQ(got.z, want.z) << "line: " << line;
}

struct LineCase {
  std::string line;
  Point point;
};

TEST_F(ColmergeReadData, SplitsTheFirstThreeFieldsAtAnyRunOfSeparators) {
  const std::string blanks85(85, ' ');
  const LineCase cases[] = {
      {"1.5\t2.5", {1.5F, 2.5F, 0.0F}},
      {"1.5,2.5", {1.5F, 2.5F, 0.0F}},
      {"1.5 2.5", {1.5F, 2.5F, 0.0F}},
      {"   1.5 , 2.5", {1.5F, 2.5F, 0.0F}},
      {"1.5\t2.5\t", {1.5F, 2.5F, 0.0F}},
      {"1.5,2.5,", {1.5F, 2.5F, 0.0F}},
      {"1.5", {1.5F, 0.0F, 0.0F}},
      {"1.5\t", {1.5F, 0.0F, 0.0F}},
      {"1,5", {1.0F, 5.0F, 0.0F}},  // a comma always separates
      {"1 2 3 4", {1.0F, 2.0F, 3.0F}},
      {"-1\t,  \t2.25e1\t,-0.125", {-1.0F, 22.5F, -0.125F}},
      {"7", {7.0F, 0.0F, 0.0F}},  // no decimal point: a whole number
      {"", {0.0F, 0.0F, 0.0F}},
      {"    ", {0.0F, 0.0F, 0.0F}},
      {",,,", {0.0F, 0.0F, 0.0F}},
      {"\t\t", {0.0F, 0.0F, 0.0F}},
      {"12.5-1 0", {1.25F, 0.0F, 0.0F}},  // a sign starts the exponent
      // Whole fields: all 15 characters count, 123456.789 to the nearest
      // single: 15802469 steps of 2^-7.
      {"1.234567890E+05 2", {123456.7890625F, 2.0F, 0.0F}},
      // Whole lines: fields after column 80 are read.
      {"0" + blanks85 + "5", {0.0F, 5.0F, 0.0F}},
      {"1 2" + blanks85 + "3" + blanks85 + "4", {1.0F, 2.0F, 3.0F}},
      {"1e9999 -1e-9999", {std::numeric_limits<float>::infinity(), -0.0F, 0.0F}},
  };
  for (const LineCase& c : cases) {
    const std::vector<Point> points = read_all(c.line + "\n");
    ASSERT_EQ(points.size(), 1U) << "line: " << c.line;
    expect_point(points[0], c.point, c.line);
    textio::harness::reset();
  }
}

TEST_F(ColmergeReadData, NegativeZeroKeepsItsSign) {
  const std::vector<Point> points = read_all("-0 0\n");
  ASSERT_EQ(points.size(), 1U);
  EXPECT_TRUE(std::signbit(points[0].x));
  EXPECT_FALSE(std::signbit(points[0].y));
}

TEST_F(ColmergeReadData, EveryLineEndGivesTheSamePoints) {
  const std::string files[] = {"1 2\n3 4\n\n", "1 2\r\n3 4\r\n\r\n", "1 2\r3 4\r\r"};
  const std::vector<Point> three_points = {{1.0F, 2.0F, 0.0F}, {3.0F, 4.0F, 0.0F}, {0.0F, 0.0F, 0.0F}};
  for (const std::string& file : files) {
    const std::vector<Point> points = read_all(file);
    ASSERT_EQ(points.size(), 3U) << "file: " << file;
    for (std::size_t p = 0; p < 3; ++p) expect_point(points[p], three_points[p], file);
    textio::harness::reset();
  }
  // A last line without a line end is read like any other.
  const std::vector<Point> points = read_all("1 2\n3 4");
  ASSERT_EQ(points.size(), 2U);
  expect_point(points[1], {3.0F, 4.0F, 0.0F}, "3 4");
}

TEST_F(ColmergeReadData, AnEmptyFileGivesNoPoint) {
  open("");
  EXPECT_FALSE(colmerge::readdata(kUnit).has_value());
}

TEST_F(ColmergeReadData, AFieldThatIsNotANumberEndsTheRun) {
  // clang-format off
  const std::string bad_lines[] = {
      "Time\tSignal",
      "1.2.3 4",
      "1 2 x",             // the third field is converted too
      "1\f2 3",            // a form feed belongs to its field
      "1e10000 0",         // an exponent beyond 9999
      "1e-10000 0",
      "1e4294967297 0",    // 2^32 + 1: would wrap to 1 in 32 bits
      "1e18446744073709551617 0",  // 2^64 + 1: would wrap to 1 in 64 bits
      "1e 2",
  };
  // clang-format on
  for (const std::string& line : bad_lines) {
    EXPECT_EQ(failure_of(line + "\n"), "Bad value during floating point read") << "line: " << line;
    textio::harness::reset();
  }
}

TEST_F(ColmergeReadData, TheFourthFieldIsNeverConverted) {
  const std::vector<Point> points = read_all("1 2 3 not-a-number\n");
  ASSERT_EQ(points.size(), 1U);
  expect_point(points[0], {1.0F, 2.0F, 3.0F}, "1 2 3 not-a-number");
}

}  // namespace
