/*
 * Turns a parsed command line into a chart: opens every input, checks that the options fit them,
 * settles the chart's path, format and page, then hands a ChartOutput to the excerpt or table
 * drawer and finishes it. Every refusal that needs no drawing happens before the ChartOutput
 * exists, so none leaves a temporary file behind. Notices from table drawing are printed only
 * after the chart is written.
 */
#include "program.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/failure_text.hpp"
#include "base/usage_text.hpp"
#include "chart/chart_names.hpp"
#include "command/command_line.hpp"
#include "draw/fits_chart.hpp"
#include "draw/table_chart.hpp"
#include "input/input_file.hpp"
#include "output/chart_format.hpp"
#include "output/chart_output.hpp"
#include "output/chart_page.hpp"
#include "output/render.hpp"

namespace colplot {
namespace {

constexpr int kDefaultScale = 2;
constexpr int kDefaultDpi = 300;

// The page the options ask for; a PNG too large is refused before any
// drawing.
ChartPage chart_page(const ChartOptions& options, ChartFormat format) {
  if (!options.size) return default_page(options.scale.value_or(kDefaultScale));
  // A size in points becomes pixels at the dpi: 612 points wide at the default 300 dpi is 612 / 72
  // * 300 = 2550 pixels.
  const ChartPage page = physical_page(*options.size, options.dpi.value_or(kDefaultDpi));
  if (format == ChartFormat::png && (page.width_pixels > kMaxPngSide || page.height_pixels > kMaxPngSide)) {
    throw png_too_large(page.width_pixels, page.height_pixels, kMaxPngSide);
  }
  return page;
}

// What fits which input: --within the excerpt file, --no-runs, --band and
// --mark tables; an excerpt file is charted alone.
void check_inputs(const std::vector<std::unique_ptr<InputFile>>& inputs, const ChartOptions& options) {
  const InputFile* excerpts = nullptr;
  const InputFile* table = nullptr;
  for (const auto& input : inputs) {
    // Only the first input of each kind is kept, through a reference to the pointer it fills.
    const InputFile*& slot = input->kind() == InputKind::excerpts ? excerpts : table;
    if (slot == nullptr) slot = input.get();
  }
  if (excerpts != nullptr && inputs.size() > 1) {
    // The error names the first input that is not the excerpt file.
    const InputFile* other = inputs[0].get() == excerpts ? inputs[1].get() : inputs[0].get();
    throw excerpts_not_alone(excerpts->name(), other->name());
  }
  if (options.within && table != nullptr) throw within_with_table(table->name());
  if (excerpts != nullptr) {
    // Only the first table option set is named, in this order.
    const char* table_option = options.no_runs          ? "--no-runs"
                               : options.band           ? "--band"
                               : !options.marks.empty() ? "--mark"
                                                        : nullptr;
    if (table_option != nullptr) throw table_option_with_excerpts(table_option, excerpts->name());
  }
}

}  // namespace

void run(const CommandLine& line) {
  const ChartOptions& options = line.options;
  std::vector<std::unique_ptr<InputFile>> inputs;
  for (const std::string& name : line.inputs) inputs.push_back(std::make_unique<InputFile>(name));
  check_inputs(inputs, options);

  const InputFile& first = *inputs.front();
  const bool fits = first.kind() == InputKind::excerpts;
  // The default chart name follows the first input, which for an excerpt chart is the only one.
  const std::string chart_path = options.output ? *options.output
                                 : fits         ? default_fits_chart_path(first.name())
                                                : default_chart_path(first.name());
  for (const auto& input : inputs) {
    // Checked before the format, so a chart path that names an input is refused whatever its
    // extension.
    if (input->is(chart_path)) throw chart_replaces_input(chart_path);
  }
  const std::optional<ChartFormat> chosen = chart_format(chart_path);
  if (!chosen) throw chart_extension_unknown(chart_path);
  const ChartFormat format = *chosen;
  if (format != ChartFormat::svg && !renders_pdf_and_png()) throw pdf_png_not_built(chart_path);

  ChartOutput output(chart_path, format, chart_page(options, format));
  std::vector<std::string> notices;
  if (fits) {
    draw_fits_chart(first, options, output);
  } else {
    std::vector<const InputFile*> tables;
    tables.reserve(inputs.size());
    for (const auto& input : inputs) tables.push_back(input.get());
    notices = draw_table_chart(tables, options, output);
  }
  output.finish();
  // Notices go to standard error only once the chart has been committed.
  for (const std::string& notice : notices) std::fputs(notice.c_str(), stderr);
}

}  // namespace colplot
