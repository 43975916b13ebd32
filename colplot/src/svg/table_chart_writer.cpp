#include "svg/table_chart_writer.hpp"

#include <utility>

#include "colplot/path_data.hpp"

namespace colplot {
namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;

}  // namespace

TableChartWriter::TableChartWriter(ByteSink sink, ChartPlan plan, std::vector<Hues> hues)
    : sink_(std::move(sink)),
      plan_(std::move(plan)),
      hues_(std::move(hues)),
      frame_(plan_.layout, plan_.x_axis, plan_.y_axis) {}

std::string TableChartWriter::id(std::string_view what, std::size_t table) const {
  std::string name(what);
  // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict, wrongly) on
  // the temporary a "-" + string concatenation builds here.
  if (hues_.size() > 1) {
    name += '-';
    name += std::to_string(table + 1);
  }
  return name;
}

void TableChartWriter::flush_when_full() {
  if (out_.size() >= kFlushSize) {
    sink_(out_);
    out_.clear();
  }
}

void TableChartWriter::begin() {
  write_head(out_, plan_.title);
  write_grid(out_, frame_, plan_.x_axis, plan_.y_axis);
}

void TableChartWriter::band(std::size_t table, std::span<const float> x, std::span<const float> average,
                       std::span<const float> std_dev) {
  const std::string d = band_path(frame_, x, average, std_dev);
  if (!d.empty()) write_path(out_, id("band", table), d, band_style(hues_[table].band));
  flush_when_full();
}

void TableChartWriter::series_begin(std::size_t table) {
  out_ += "<g id=\"" + id("series", table) + "\"" + series_style(hues_[table].series) + ">\n";
}

void TableChartWriter::series(std::span<const float> x, std::span<const float> row) {
  const std::size_t start = out_.size();
  out_ += "<path d=\"";
  const std::size_t path_start = out_.size();
  append_trace(out_, frame_, x, row);
  if (out_.size() == path_start) {
    out_.resize(start);  // nothing usable: no element
    return;
  }
  out_ += "\"/>\n";
  flush_when_full();
}

void TableChartWriter::series_end() { out_ += "</g>\n"; }

void TableChartWriter::average(std::size_t table, std::span<const float> x, std::span<const float> average) {
  std::string d;
  append_trace(d, frame_, x, average);
  if (!d.empty()) write_path(out_, id("average", table), d, average_style(hues_[table].average));
}

void TableChartWriter::finish() {
  write_axes(out_, frame_, plan_.x_axis, plan_.y_axis);
  write_titles(out_, plan_.layout);
  write_legend(out_, plan_.layout, plan_.legend);
  write_end(out_);
  sink_(out_);
  out_.clear();
}

}  // namespace colplot
