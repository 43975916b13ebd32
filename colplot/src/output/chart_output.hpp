// Where the SVG a chart writer makes goes: straight into the chart file for
// an SVG chart, so memory follows one row; into memory for PDF and PNG,
// rendered whole once the SVG is complete. Either way the chart file is
// written all or nothing (chart_file.hpp).
#pragma once

#include <string>
#include <string_view>

#include "output/chart_file.hpp"
#include "output/chart_format.hpp"
#include "output/chart_page.hpp"

namespace colplot {

class ChartOutput {
 public:
  ChartOutput(std::string path, ChartFormat format, ChartPage page);

  void write(std::string_view svg);
  // Renders a PDF or PNG chart, then gives the chart file its name.
  void finish();

 private:
  std::string path_;
  ChartFormat format_;
  ChartPage page_;
  ChartFile file_;
  std::string svg_;  // PDF and PNG only
};

}  // namespace colplot
