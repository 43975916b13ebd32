// The renderer of a build without librsvg: PDF and PNG are refused before
// anything is drawn (see the command's checks), so this is never reached
// with work to do.
#include "base/failure.hpp"
#include "output/render.hpp"

namespace colplot {

bool renders_pdf_and_png() { return false; }

void render_chart(std::string_view, int, int, ChartFormat, int, const std::string& chart_path, const ByteSink&) {
  throw Failure(chart_path + ": this colplot was built without librsvg and cannot write PDF or PNG");
}

}  // namespace colplot
