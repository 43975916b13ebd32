// The renderer of a build without librsvg: the program refuses PDF and PNG
// before anything is drawn, so this is never reached with work to do; if
// it were, it would refuse them in the same words.
#include "base/failure_text.hpp"
#include "output/render.hpp"

namespace colplot {

bool renders_pdf_and_png() { return false; }

void render_chart(std::string_view, const ChartPage&, ChartFormat, const std::string& chart_path, const ByteSink&) {
  throw pdf_png_not_built(chart_path);
}

}  // namespace colplot
