#include "output/chart_output.hpp"

#include <utility>

#include "chart/chart_geometry.hpp"
#include "output/render.hpp"

namespace colplot {

ChartOutput::ChartOutput(std::string path, ChartFormat format, int scale)
    : path_(std::move(path)), format_(format), scale_(scale), file_(path_) {}

void ChartOutput::write(std::string_view svg) {
  if (format_ == ChartFormat::svg) {
    file_.write(svg);
  } else {
    svg_ += svg;
  }
}

void ChartOutput::finish() {
  if (format_ != ChartFormat::svg) {
    render_chart(svg_, kPictureWidth, kPictureHeight, format_, scale_, path_,
                 [this](std::string_view bytes) { file_.write(bytes); });
    std::string().swap(svg_);
  }
  file_.commit();
}

}  // namespace colplot
