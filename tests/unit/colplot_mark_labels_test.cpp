// The labels of marked runs: beside the run's last point that leaves room,
// inside the plot area and clear of its frame, never over one another,
// down the right edge when the run gives no room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/box.hpp"
#include "chart/chart_geometry.hpp"
#include "chart/mark_labels.hpp"

namespace {

using colplot::Box;
using colplot::MarkLabelPlace;
using colplot::MarkLabelRequest;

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
  // baseline 6 + 4 above it.
  const std::vector<MarkLabelRequest> requests = {{{{100, 300}, {700, 200}}, 64}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests);
  ASSERT_EQ(places.size(), 1U);
  EXPECT_EQ(places[0].x, 700 - 6 - 64);
  EXPECT_EQ(places[0].baseline, 200 - 6 - 4);
}

TEST(ColplotMarkLabels, NearTheFrameTheLabelTurnsInwards) {
  // At the plot's top left corner: no room above or to the left, so below
  // and to the right.
  const std::vector<MarkLabelRequest> requests = {{{{62, 52}}, 64}};
  const std::vector<MarkLabelPlace> places = colplot::place_mark_labels(kArea, requests);
  ASSERT_EQ(places.size(), 1U);
  EXPECT_EQ(places[0].x, 62 + 6);
  EXPECT_EQ(places[0].baseline, 52 + 6 + 11);
  expect_inside_and_apart(requests, places);
}

TEST(ColplotMarkLabels, SixRunsOverOneAnotherGetSixPlaces) {
  // Six runs along the same line, and six through one point alone: each
  // label finds its own place.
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
  expect_inside_and_apart(one_point, colplot::place_mark_labels(kArea, one_point));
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
