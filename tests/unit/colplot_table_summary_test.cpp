// What the table chart keeps of a table from its first reading: the rows,
// the band's spread for each kind of --band and number of runs, the ranges
// the axes must show, which runs count towards them, and which --mark the
// table holds. Expected values are worked from the rows by hand; where the
// factor holds Student's t, from its printed table (three decimals).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "chart/table_summary.hpp"
#include "input/table_reader.hpp"

namespace {

using colplot::BandKind;
using colplot::Row;
using colplot::RowKind;
using colplot::TableSummary;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

Row row(RowKind kind, std::vector<float> cells, std::string label = {}) {
  Row r;
  r.kind = kind;
  r.cells = std::move(cells);
  r.label = std::move(label);
  return r;
}

TableSummary summarise(const std::vector<Row>& rows, const colplot::TableSummaryRequest& request) {
  std::size_t next = 0;
  return colplot::summarise_table(
      [&rows, &next](Row& r) {
        if (next == rows.size()) return false;
        r = rows[next++];
        return true;
      },
      request);
}

// n runs, each at 10 over X 1, 2 and 4; the Average 10, 12 and 10; the Std
// Dev 4, 2 and 8, powers of two, so that a factor times it is exact.
std::vector<Row> banded_table(int runs) {
  std::vector<Row> rows = {row(RowKind::x_values, {1, 2, 4})};
  for (int n = 1; n <= runs; ++n)
    rows.push_back(row(RowKind::series, {10, 10, 10}, "run" + std::to_string(n) + "      "));
  rows.push_back(row(RowKind::average, {10, 12, 10}));
  rows.push_back(row(RowKind::std_dev, {4, 2, 8}));
  rows.push_back(row(RowKind::cv, {40, 16.67F, 80}));
  return rows;
}

struct BandCase {
  BandKind band;
  int runs;
  bool banded;
  double factor;     // the spread over the Std Dev
  double tolerance;  // relative: 0 where the factor is exact
};

// The spread at each X, and the ranges it widens.
void expect_band(const BandCase& c, const TableSummary& s) {
  ASSERT_EQ(s.band_factor.has_value(), c.banded);
  if (!c.banded) {
    // The runs at 10 and the Average up to 12, no band.
    EXPECT_TRUE(s.spread.empty());
    EXPECT_EQ(s.y_extent.low, 10);
    EXPECT_EQ(s.y_extent.high, 12);
    return;
  }
  EXPECT_NEAR(*s.band_factor, c.factor, c.factor * c.tolerance);
  ASSERT_EQ(s.spread.size(), 3U);
  const double sd[] = {4, 2, 8};
  for (std::size_t p = 0; p < 3; ++p) {
    if (c.tolerance == 0) {
      EXPECT_EQ(s.spread[p], sd[p] * c.factor) << p;
    } else {
      // Rounded to single precision as well.
      EXPECT_NEAR(s.spread[p], sd[p] * c.factor, sd[p] * c.factor * (c.tolerance + 1e-7)) << p;
    }
  }
  // The widest band, ± 8 times the factor about 10 at X 4, reaches further
  // than 12 plus 2 times it at X 2 for every factor from 1/2 up.
  EXPECT_EQ(s.y_extent.low, 10.0 - static_cast<double>(s.spread[2]));
  EXPECT_EQ(s.y_extent.high, 10.0 + static_cast<double>(s.spread[2]));
}

TEST(ColplotTableSummary, SpreadAndRangeByBandAndRuns) {
  const double root2 = std::sqrt(2.0);
  const BandCase cases[] = {
      {BandKind::std_dev, 1, true, 1.0, 0},
      {BandKind::std_dev, 2, true, 1.0, 0},
      {BandKind::std_dev, 4, true, 1.0, 0},
      // The SEM: the Std Dev over √n; one run has none.
      {BandKind::sem, 1, false, 0, 0},
      {BandKind::sem, 2, true, 1 / root2, 1e-7},
      {BandKind::sem, 4, true, 0.5, 0},
      // t(0.975, n - 1) over √n: 12.706 for one degree of freedom, 3.182
      // for three.
      {BandKind::ci95, 1, false, 0, 0},
      {BandKind::ci95, 2, true, 12.706 / root2, 4e-5},
      {BandKind::ci95, 4, true, 3.182 / 2, 1.6e-4},
      {BandKind::none, 1, false, 0, 0},
      {BandKind::none, 2, false, 0, 0},
      {BandKind::none, 4, false, 0, 0},
  };
  const std::vector<std::string> no_marks;
  for (const BandCase& c : cases) {
    SCOPED_TRACE("--band " + std::string(colplot::band_name(c.band)) + ", " + std::to_string(c.runs) + " runs");
    const TableSummary s = summarise(banded_table(c.runs), {"t", no_marks, true, c.band});
    EXPECT_EQ(s.x, (std::vector<float>{1, 2, 4}));
    EXPECT_EQ(s.average, (std::vector<float>{10, 12, 10}));
    EXPECT_EQ(s.std_dev, (std::vector<float>{4, 2, 8}));
    EXPECT_EQ(s.series, c.runs);
    EXPECT_EQ(s.x_extent.low, 1);
    EXPECT_EQ(s.x_extent.high, 4);
    expect_band(c, s);
  }
}

// Three runs over X 1, 2, 3 and NaN; the band a Std Dev of 1 where it is
// usable. Unusable values leave no point: an X of NaN, a run's Infinity,
// an Average of NaN, and the band of a Std Dev of NaN (its Average still
// counts). Cells past the X row are not read.
std::vector<Row> gapped_table() {
  return {row(RowKind::x_values, {1, 2, 3, kNaN}),     row(RowKind::series, {5, kInf, 7, 100}, "ctrl0001  "),
          row(RowKind::series, {-3, 6}, "ctrl0002  "), row(RowKind::series, {50, 1, 1, 1, 99}, "ctrl0003  "),
          row(RowKind::average, {1, 4, kNaN, 2}),      row(RowKind::std_dev, {1, kNaN, 1, 1}),
          row(RowKind::cv, {100, kNaN, kNaN, 50})};
}

struct RunsCase {
  const char* what;
  bool with_runs;
  std::vector<std::string> marks;
  double x_low, x_high, y_low, y_high;
};

TEST(ColplotTableSummary, RangesHoldTheDrawnRunsTheAverageAndTheBand) {
  // Every case holds the Average 1 at X 1 and 4 at X 2, and the band 0 to 2
  // about the first.
  const RunsCase cases[] = {
      {"all runs: 5 and 7; -3 and 6; 50, 1 and 1", true, {}, 1, 3, -3, 50},
      {"all runs, whatever is marked", true, {"ctrl0002"}, 1, 3, -3, 50},
      {"no runs: the Average and its band alone", false, {}, 1, 2, 0, 4},
      {"no runs but the one marked by its label", false, {"ctrl0002"}, 1, 2, -3, 6},
      {"no runs but the one marked after the table's name", false, {"ctrl:ctrl0003"}, 1, 3, 0, 50},
      {"a mark no run answers draws nothing more", false, {"ctrl0004", "ctrl0001 "}, 1, 2, 0, 4},
  };
  for (const RunsCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TableSummary s = summarise(gapped_table(), {"ctrl", c.marks, c.with_runs, BandKind::std_dev});
    EXPECT_EQ(s.series, 3);
    EXPECT_EQ(s.x_extent.low, c.x_low);
    EXPECT_EQ(s.x_extent.high, c.x_high);
    EXPECT_EQ(s.y_extent.low, c.y_low);
    EXPECT_EQ(s.y_extent.high, c.y_high);
    ASSERT_EQ(s.spread.size(), 4U);
    EXPECT_EQ(s.spread[0], 1.0F);
    EXPECT_TRUE(std::isnan(s.spread[1]));
  }
}

TEST(ColplotTableSummary, MarksAnsweredByLabelOrByNameAndLabel) {
  const std::vector<std::string> marks = {"ctrl0002", "ctrl:ctrl0002", "ctrl:ctrl0003", "drug:ctrl0001",
                                          "ctrl0",    "ctrl",          ":ctrl0001",     "ctrlctrl0001"};
  const TableSummary s = summarise(gapped_table(), {"ctrl", marks, true, BandKind::std_dev});
  ASSERT_EQ(s.marks.size(), marks.size());
  const bool bare[] = {true, false, false, false, false, false, false, false};
  const bool named[] = {false, true, true, false, false, false, false, false};
  for (std::size_t m = 0; m < marks.size(); ++m) {
    EXPECT_EQ(s.marks[m].bare, bare[m]) << marks[m];
    EXPECT_EQ(s.marks[m].named, named[m]) << marks[m];
  }
}

TEST(ColplotTableSummary, RangesOfSeveralTablesTogether) {
  TableSummary a;
  a.x_extent.add(1);
  a.x_extent.add(3);
  a.y_extent.add(-3);
  a.y_extent.add(50);
  TableSummary b;
  b.x_extent.add(0);
  b.x_extent.add(2);
  b.y_extent.add(5);
  b.y_extent.add(60);
  const TableSummary nothing;  // a table with nothing usable adds nothing
  const std::vector<TableSummary> tables = {a, nothing, b};
  const colplot::TableRanges ranges = colplot::combined_ranges(tables);
  EXPECT_EQ(ranges.x.low, 0);
  EXPECT_EQ(ranges.x.high, 3);
  EXPECT_EQ(ranges.y.low, -3);
  EXPECT_EQ(ranges.y.high, 60);
  const std::vector<TableSummary> empty = {nothing};
  EXPECT_TRUE(colplot::combined_ranges(empty).x.empty());
  EXPECT_TRUE(colplot::combined_ranges(empty).y.empty());
}

}  // namespace
