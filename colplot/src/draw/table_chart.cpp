#include "draw/table_chart.hpp"

#include <cstring>
#include <string>

#include "colplot/axis_ticks.hpp"
#include "colplot/chart_names.hpp"
#include "colplot/failure.hpp"
#include "colplot/table_reader.hpp"
#include "colplot/value_mapping.hpp"
#include "svg/table_chart_writer.hpp"

namespace colplot {
namespace {

// What the first reading keeps: the rows every series is drawn against, and
// the ranges the table needs on the axes.
struct Survey {
  std::vector<float> x;
  std::vector<float> average;
  std::vector<float> std_dev;
  long series = 0;
  Extent x_extent;
  Extent y_extent;

  void add_point(float x_value, double y_value) {
    x_extent.add(x_value);
    y_extent.add(y_value);
  }
};

// The runs count towards the ranges only when they are drawn.
Survey survey_table(const InputFile& file, bool with_runs) {
  Survey survey;
  TableReader reader(file.fd(), file.name());
  Row row;
  while (reader.next(row)) {
    switch (row.kind) {
      case RowKind::x_values:
        survey.x = row.cells;
        break;
      case RowKind::series: {
        ++survey.series;
        if (!with_runs) break;
        const std::size_t count = std::min(survey.x.size(), row.cells.size());
        for (std::size_t p = 0; p < count; ++p) {
          if (usable(survey.x[p]) && usable(row.cells[p])) survey.add_point(survey.x[p], row.cells[p]);
        }
        break;
      }
      case RowKind::average:
        survey.average = row.cells;
        break;
      case RowKind::std_dev:
        survey.std_dev = row.cells;
        break;
      case RowKind::cv:
        break;
    }
  }
  for (std::size_t p = 0; p < survey.x.size(); ++p) {
    const float x = survey.x[p];
    const float mean = survey.average[p];
    const float spread = survey.std_dev[p];
    if (!usable(x) || !usable(mean)) continue;
    survey.add_point(x, mean);
    if (!usable(spread)) continue;
    survey.add_point(x, static_cast<double>(mean) + static_cast<double>(spread));
    survey.add_point(x, static_cast<double>(mean) - static_cast<double>(spread));
  }
  return survey;
}

[[noreturn]] void changed(const std::string& name) {
  throw Failure(name + ": the table changed while it was read; try again");
}

void draw_runs(const InputFile& file, std::size_t index, const Survey& survey, TableChartWriter& chart) {
  file.rewind();
  TableReader reader(file.fd(), file.name());
  Row row;
  long series = 0;
  chart.series_begin(index);
  while (reader.next(row)) {
    if (row.kind == RowKind::x_values) {
      if (row.cells.size() != survey.x.size() ||
          std::memcmp(row.cells.data(), survey.x.data(), row.cells.size() * sizeof(float)) != 0) {
        changed(file.name());
      }
    } else if (row.kind == RowKind::series) {
      ++series;
      chart.series(survey.x, row.cells);
    }
  }
  if (series != survey.series) changed(file.name());
  chart.series_end();
}

void merge(Extent& all, const Extent& part) {
  if (part.empty()) return;
  all.add(part.low);
  all.add(part.high);
}

std::string series_count(long n) { return std::to_string(n) + " series"; }

// One table: today's key, naming the runs' count. Several: a key in grey
// that says once what a thin line, a bold line and a band are, then one
// entry a table in its hue.
std::vector<LegendItem> legend_items(const std::vector<const InputFile*>& tables, const std::vector<Survey>& surveys,
                                     bool runs) {
  std::vector<LegendItem> items;
  const bool one = tables.size() == 1;
  if (runs) {
    items.push_back({Swatch::thin_line, one ? kSeriesColour : kKeyColour, one ? series_count(surveys[0].series) : "runs"});
  }
  items.push_back({Swatch::bold_line, one ? kAverageColour : kKeyColour, "average"});
  items.push_back({Swatch::band, one ? kBandColour : kKeyColour, "\xC2\xB1 1 std dev"});
  if (one) return items;
  std::vector<std::string> paths;
  paths.reserve(tables.size());
  for (const InputFile* table : tables) paths.push_back(table->name());
  const std::vector<std::string> names = condition_names(paths);
  for (std::size_t t = 0; t < tables.size(); ++t) {
    items.push_back({Swatch::condition, kConditionColours[t], names[t] + ": " + series_count(surveys[t].series), t == 0});
  }
  return items;
}

std::string default_title(const std::vector<const InputFile*>& tables) {
  std::string title;
  for (const InputFile* table : tables) {
    if (!title.empty()) title += ", ";
    title += table_name(table->name());
  }
  return title;
}

}  // namespace

void draw_table_chart(const std::vector<const InputFile*>& tables, const ChartOptions& options, ChartOutput& output) {
  const bool runs = !options.no_runs;
  std::vector<Survey> surveys;
  Extent x_extent;
  Extent y_extent;
  for (const InputFile* table : tables) {
    surveys.push_back(survey_table(*table, runs));
    merge(x_extent, surveys.back().x_extent);
    merge(y_extent, surveys.back().y_extent);
  }

  ChartPlan plan;
  plan.title = options.title.value_or(default_title(tables));
  plan.x_axis = make_axis(x_extent);
  plan.y_axis = make_axis(y_extent);
  plan.legend = legend_items(tables, surveys, runs);
  plan.layout = plan_geometry(GeometryRequest{plan.y_axis.longest_label(), plan.title, options.x_title.value_or(""),
                                          options.y_title.value_or(""), legend_entries(plan.legend)});
  std::vector<Hues> hues;
  for (std::size_t t = 0; t < tables.size(); ++t) hues.push_back(tables.size() == 1 ? kOneTableHues : condition_hues(t));

  TableChartWriter chart([&output](std::string_view bytes) { output.write(bytes); }, std::move(plan), std::move(hues));
  chart.begin();
  for (std::size_t t = 0; t < tables.size(); ++t) chart.band(t, surveys[t].x, surveys[t].average, surveys[t].std_dev);
  for (std::size_t t = 0; runs && t < tables.size(); ++t) draw_runs(*tables[t], t, surveys[t], chart);
  for (std::size_t t = 0; t < tables.size(); ++t) chart.average(t, surveys[t].x, surveys[t].average);
  chart.finish();
}

}  // namespace colplot
