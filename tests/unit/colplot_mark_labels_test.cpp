// The labels of marked runs: beside the point where the run stands
// farthest from the other lines, nearer its own run than any other line;
// with a leader line where no place beside a point has room; inside the
// plot area and clear of its frame, never over one another, down the
// right edge when the run gives no room.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart/box.hpp"
#include "chart/chart_geometry.hpp"
#include "chart/chart_metrics.hpp"
#include "chart/mark_labels.hpp"

namespace {

using colplot::Box;
using colplot::MarkLabelPlace;
using colplot::MarkLabelRequest;
using colplot::PlotLine;

const Box kArea{60, 780, 50, 410};

Box box(const MarkLabelPlace& place, double width) {
  return {place.x - colplot::kMarkLabelPad, place.x + width + colplot::kMarkLabelPad,
          place.baseline - colplot::kMarkLabelRise, place.baseline + colplot::kMarkLabelDrop};
}

void expect_inside_and_apart(const std::vector<MarkLabelRequest>& requests, const std::vector<MarkLabelPlace>& places) {
  ASSERT_EQ(places.size(), requests.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Box a = box(places[i], requests[i].text_width);
    EXPECT_GT(a.left, kArea.left + 1) << i;
    EXPECT_LT(a.right, kArea.right - 1) << i;
    EXPECT_GT(a.top, kArea.top + 1) << i;
    EXPECT_LT(a.bottom, kArea.bottom - 1) << i;
    for (std::size_t j = 0; j < i; ++j) {
      const Box b = box(places[j], requests[j].text_width);
      const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << "labels " << j << " and " << i;
    }
  }
}

TEST(ColplotMarkLabels, BesideTheLastPointAboveAndToItsLeft) {
  // 8 characters at 8 a character: 64 wide, ending 6 left of the point, its
  // baseline 6 + 4 above it. No other line: every place clears others by
  // the full 40; above left of (700, 200) the box [628, 696] x [179, 194]
  // comes within 40 / sqrt(37) (about 6.58) of the run, nearer than any
  // other place: above right, below right and beside (100, 300) come within
  // sqrt(52) (about 7.21), below left and above right of (100, 300) lie over
  // the run, the rest outside the plot.
  const std::vector<MarkLabelRequest> requests = {{{{100, 300}, {700, 200}}, 64}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests);
  ASSERT_EQ(places.size(), 1U);
  EXPECT_EQ(places[0].x, 700 - 6 - 64);
  EXPECT_EQ(places[0].baseline, 200 - 6 - 4);
}

TEST(ColplotMarkLabels, NearTheFrameTheLabelTurnsInwards) {
  // At the plot's top left corner: no room above or to the left, so below
  // and to the right, sqrt(52) from the point.
  const std::vector<MarkLabelRequest> requests = {{{{62, 52}}, 64}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests);
  ASSERT_EQ(places.size(), 1U);
  EXPECT_EQ(places[0].x, 62 + 6);
  EXPECT_EQ(places[0].baseline, 52 + 6 + 11);
  expect_inside_and_apart(requests, places);
}

TEST(ColplotMarkLabels, SixRunsOverOneAnotherGetSixPlaces) {
  // Six runs along the same line, and six through one point alone: each
  // label finds its own place. No place is nearer one run than the others,
  // so the first free one is taken: through the one point, the four beside
  // it, then above it left and right 24 away with a leader line.
  std::vector<MarkLabelRequest> along;
  std::vector<MarkLabelRequest> one_point;
  for (int i = 0; i < 6; ++i) {
    MarkLabelRequest request;
    for (double x = 70; x < 780; x += 24) request.points.push_back({x, 230});
    request.text_width = 8.0 * (8 + i);
    along.push_back(request);
    one_point.push_back({{{400, 230}}, 8.0 * (8 + i)});
  }
  expect_inside_and_apart(along, colplot::place_mark_labels(kArea, along));
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, one_point);
  expect_inside_and_apart(one_point, places);
  ASSERT_EQ(places.size(), 6U);
  const double above = 230 - 6 - 4;
  const double below = 230 + 6 + 11;
  const std::pair<double, double> expected[] = {{400 - 6 - 64, above},         {400 + 6, above},
                                                {400 - 6 - 80, below},         {400 + 6, below},
                                                {400 - 24 - 96, 230 - 24 - 4}, {400 + 24, 230 - 24 - 4}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i].x, expected[i].first) << i;
    EXPECT_EQ(places[i].baseline, expected[i].second) << i;
    EXPECT_EQ(places[i].leader, i >= 4) << i;
  }
}

TEST(ColplotMarkLabels, WhereTheRunStandsApart) {
  // A run along the line Y 232, 2 below an average along Y 230, that
  // rises to a peak at (500, 120). Beside (500, 120), above and to its
  // left, the box [428, 496] x [99, 114] is sqrt(52) from the peak and 116
  // from the average (counted as 40); elsewhere the average is within 4.
  const PlotLine average = {{70, 230}, {770, 230}};
  const std::vector<MarkLabelRequest> requests = {{{{100, 232}, {400, 232}, {500, 120}, {600, 232}, {760, 232}}, 64}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests, {average});
  ASSERT_EQ(places.size(), 1U);
  EXPECT_EQ(places[0].x, 500 - 6 - 64);
  EXPECT_EQ(places[0].baseline, 120 - 6 - 4);
  EXPECT_FALSE(places[0].leader);
}

TEST(ColplotMarkLabels, ALeaderWhereNoPlaceBesideHasRoom) {
  // A point alone between lines 8 above and 8 below: a box beside it lies
  // over one of them. 24 away, above and to its left, the box [310, 378] x
  // [191, 206] clears the line Y 222 by 16; the four such places tie and
  // the first is taken, joined to the point at the box's near corner.
  const std::vector<PlotLine> others = {{{70, 222}, {770, 222}}, {{70, 238}, {770, 238}}};
  const std::vector<MarkLabelRequest> requests = {{{{400, 230}}, 64}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests, others);
  ASSERT_EQ(places.size(), 1U);
  EXPECT_EQ(places[0].x, 400 - 24 - 64);
  EXPECT_EQ(places[0].baseline, 230 - 24 - 4);
  ASSERT_TRUE(places[0].leader);
  EXPECT_EQ(places[0].from.x, 400);
  EXPECT_EQ(places[0].from.y, 230);
  EXPECT_EQ(places[0].to.x, 400 - 24 + 2);
  EXPECT_EQ(places[0].to.y, 230 - 24);
}

TEST(ColplotMarkLabels, AtHalfTheTextSizeEveryLengthHalves) {
  // The lines and point of the leader case with 6-point text: pad 1, rise
  // 5.5, drop 2, beside 3 away, a leader 12 away, distances counted to 20,
  // margin 2. Beside the point each box still lies over a line; 12 away,
  // above and to its left, the box [323, 389] x [210.5, 218] clears the
  // line Y 222 by 4 and comes within sqrt(11^2 + 12^2) of the point, as
  // the other three do; the first is taken.
  const colplot::ChartMetrics half = colplot::physical_metrics(800, 500, 6);
  const std::vector<PlotLine> others = {{{70, 222}, {770, 222}}, {{70, 238}, {770, 238}}};
  const std::vector<MarkLabelRequest> requests = {{{{400, 230}}, 64}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests, others, half);
  ASSERT_EQ(places.size(), 1U);
  EXPECT_EQ(places[0].x, 400 - 12 - 64);
  EXPECT_EQ(places[0].baseline, 230 - 12 - 2);
  ASSERT_TRUE(places[0].leader);
  EXPECT_EQ(places[0].to.x, 400 - 12 + 1);
  EXPECT_EQ(places[0].to.y, 230 - 12);
}

TEST(ColplotMarkLabels, ARunWithoutPointsGoesDownTheRightEdge) {
  const std::vector<MarkLabelRequest> requests = {{{}, 80}, {{}, 80}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests);
  ASSERT_EQ(places.size(), 2U);
  EXPECT_EQ(places[0].x, 780 - 2 - 2 - 80);
  EXPECT_EQ(places[1].x, places[0].x);
  EXPECT_GT(places[1].baseline, places[0].baseline);
  expect_inside_and_apart(requests, places);
}

}  // namespace
