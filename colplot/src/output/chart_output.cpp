/*
 * Streams SVG into the chart file or gathers it for rendering; finish renders, frees the gathered
 * SVG, then commits. file_ is built from path_, so path_ must be initialised first.
 */
#include "output/chart_output.hpp"

#include <utility>

#include "output/render.hpp"

namespace colplot {

ChartOutput::ChartOutput(std::string path, ChartFormat format, ChartPage page)
    : path_(std::move(path)), format_(format), page_(page), file_(path_) {}

void ChartOutput::write(std::string_view svg) {
  if (format_ == ChartFormat::svg) {
    file_.write(svg);
  } else {
    svg_ += svg;
  }
}

void ChartOutput::finish() {
  if (format_ != ChartFormat::svg) {
    render_chart(svg_, page_, format_, path_, [this](std::string_view bytes) { file_.write(bytes); });
    std::string().swap(svg_);
  }
  file_.commit();
}

}  // namespace colplot
