// A rectangle of the picture by its edges, in the SVG's units: the plot
// area, and the room a label takes. Y grows downwards, so top is the
// smaller of top and bottom.
#pragma once

namespace colplot {

struct Box {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
};

}  // namespace colplot
