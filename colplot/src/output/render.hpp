// PDF and PNG: the SVG colplot drew, rendered in process. Two sources
// stand behind this header: one with librsvg and cairo, and one for a
// build without them, which renders nothing.
#pragma once

#include <string>
#include <string_view>

#include "base/byte_sink.hpp"
#include "output/chart_format.hpp"

namespace colplot {

// True when this build renders PDF and PNG.
bool renders_pdf_and_png();

// Renders the whole SVG document svg, of width × height units at 96 to the
// inch, as a PDF of width × height × 3/4 points (text as text, no creation
// date) or as a PNG of scale × width by scale × height pixels, and hands
// the bytes to sink. The same SVG gives the same bytes. Throws Failure
// naming chart_path when it cannot render, and whatever sink throws;
// nothing is thrown through the libraries' C code.
void render_chart(std::string_view svg, int width, int height, ChartFormat format, int scale,
                  const std::string& chart_path, const ByteSink& sink);

}  // namespace colplot
