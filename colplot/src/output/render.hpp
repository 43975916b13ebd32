// PDF and PNG: the SVG colplot drew, rendered in process. Two sources
// stand behind this header: one with librsvg and cairo, and one for a
// build without them, which renders nothing.
#pragma once

#include <string>
#include <string_view>

#include "base/byte_sink.hpp"
#include "output/chart_format.hpp"
#include "output/chart_page.hpp"

namespace colplot {

// True when this build renders PDF and PNG.
bool renders_pdf_and_png();

// Renders the whole SVG document svg, its viewBox filling the page, as a
// PDF of the page's points (text as text, no creation date) or as a PNG of
// its pixels (with its resolution when the page has one), and hands the
// bytes to sink. The same SVG gives the same bytes. Throws Failure naming
// chart_path when it cannot render, and whatever sink throws; nothing is
// thrown through the libraries' C code.
void render_chart(std::string_view svg, const ChartPage& page, ChartFormat format, const std::string& chart_path,
                  const ByteSink& sink);

}  // namespace colplot
