// What the command line asks of a chart besides its inputs.
#pragma once

#include <optional>
#include <string>

namespace colplot {

// A percentage as given and as read.
struct Percentage {
  float value = 0.0F;
  std::string text;
};

struct ChartOptions {
  std::optional<std::string> output;
  std::optional<std::string> title;
  std::optional<std::string> x_title;
  std::optional<std::string> y_title;
  bool no_runs = false;
  std::optional<Percentage> within;  // above the best fit
  std::optional<int> scale;     // PNG pixels a unit
};

}  // namespace colplot
