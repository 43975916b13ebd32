#include "draw/table_chart.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "base/failure.hpp"
#include "chart/axis_ticks.hpp"
#include "chart/band_statistic.hpp"
#include "chart/chart_names.hpp"
#include "chart/table_summary.hpp"
#include "input/number_text.hpp"
#include "input/table_reader.hpp"
#include "svg/table_chart_writer.hpp"

namespace colplot {
namespace {

[[noreturn]] void changed(const std::string& name) {
  throw Failure(name + ": the table changed while it was read; try again");
}

// The run a --mark points out: its table and its label there.
struct MarkTarget {
  std::size_t table;
  std::string label;
};

// Each --mark's table: the one whose name it gives, or the only one that
// holds its label. Throws MarkRefused for a label no table holds or one
// that several hold.
std::vector<MarkTarget> find_marks(const std::vector<std::string>& marks, const std::vector<std::string>& names,
                                   const std::vector<TableSummary>& surveys) {
  std::vector<MarkTarget> targets;
  for (std::size_t m = 0; m < marks.size(); ++m) {
    std::vector<std::size_t> named;
    std::vector<std::size_t> bare;
    for (std::size_t t = 0; t < surveys.size(); ++t) {
      if (surveys[t].marks[m].named) named.push_back(t);
      if (surveys[t].marks[m].bare) bare.push_back(t);
    }
    if (!named.empty()) {
      targets.push_back({named.front(), marks[m].substr(names[named.front()].size() + 1)});
    } else if (bare.size() == 1) {
      targets.push_back({bare.front(), marks[m]});
    } else if (bare.empty()) {
      throw MarkRefused("--mark: no table has a run labelled '" + marks[m] + "'");
    } else {
      std::string holders;
      for (const std::size_t t : bare) holders += (holders.empty() ? "" : ", ") + names[t];
      throw MarkRefused("--mark: the tables " + holders + " each have a run labelled '" + marks[m] +
                        "'; add the table's stem, as in '" + names[bare.front()] + ":" + marks[m] + "'");
    }
  }
  return targets;
}

// A run's name on hover and beside its mark: its label, after its table's
// name when the chart has several.
std::string run_title(std::string_view label, std::string_view name, bool several) {
  return several ? std::string(name) + ": " + std::string(label) : std::string(label);
}

// The runs of one table, the marked ones apart: into marked, at the index
// of their --mark.
void draw_runs(const InputFile& file, std::size_t index, const TableSummary& survey,
               const std::vector<MarkTarget>& targets, const std::string& name, bool several, bool runs,
               std::vector<std::vector<MarkedRun>>& marked, TableChartWriter& chart) {
  file.rewind();
  TableReader reader(file.fd(), file.name());
  Row row;
  long series = 0;
  if (runs) chart.series_begin(index);
  while (reader.next(row)) {
    if (row.kind == RowKind::x_values) {
      if (row.cells.size() != survey.x.size() ||
          std::memcmp(row.cells.data(), survey.x.data(), row.cells.size() * sizeof(float)) != 0) {
        changed(file.name());
      }
    } else if (row.kind == RowKind::series) {
      ++series;
      const std::string_view label = trim_blanks(row.label);
      const std::string title = run_title(label, name, several);
      bool is_marked = false;
      for (std::size_t m = 0; m < targets.size(); ++m) {
        if (targets[m].table != index || targets[m].label != label) continue;
        marked[m].push_back(MarkedRun{index, row.cells, title});
        is_marked = true;
      }
      if (runs && !is_marked) chart.series(survey.x, row.cells, title);
    }
  }
  if (series != survey.series) changed(file.name());
  if (runs) chart.series_end();
}

std::string series_count(long n) { return std::to_string(n) + " series"; }

// Why a table has no band of the kind asked: one run has no SEM or
// confidence interval.
std::string no_band(BandKind band) {
  return "no " + std::string(band == BandKind::sem ? "SEM" : "95 % CI") + " band: it needs 2 or more series";
}

// One table: today's key, naming the runs' count. Several: a key in grey
// that says once what a thin line, a bold line and the band are, then one
// entry a table in its hue, which says when the table has no band.
std::vector<LegendItem> legend_items(const std::vector<std::string>& names, const std::vector<TableSummary>& surveys,
                                     bool runs, BandKind band) {
  std::vector<LegendItem> items;
  const bool one = surveys.size() == 1;
  if (runs) {
    items.push_back(
        {Swatch::thin_line, one ? kSeriesColour : kKeyColour, one ? series_count(surveys[0].series) : "runs"});
  }
  items.push_back({Swatch::bold_line, one ? kAverageColour : kKeyColour, "average"});
  if (one) {
    if (surveys[0].band_factor) {
      items.push_back({Swatch::band, kBandColour, std::string(band_name(band))});
    } else if (band != BandKind::none) {
      items.push_back({Swatch::none, kKeyColour, no_band(band)});
    }
    return items;
  }
  if (band != BandKind::none) items.push_back({Swatch::band, kKeyColour, std::string(band_name(band))});
  for (std::size_t t = 0; t < surveys.size(); ++t) {
    const bool banded = surveys[t].band_factor.has_value();
    std::string text = names[t] + ": " + series_count(surveys[t].series);
    if (!banded && band != BandKind::none) text += ", " + no_band(band);
    items.push_back({banded ? Swatch::condition : Swatch::bold_line, kConditionColours[t], std::move(text), t == 0});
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
  const bool several = tables.size() > 1;
  const BandKind band = options.band.value_or(BandKind::std_dev);
  std::vector<std::string> names;
  if (several) {
    std::vector<std::string> paths;
    paths.reserve(tables.size());
    for (const InputFile* table : tables) paths.push_back(table->name());
    names = condition_names(paths);
  } else {
    names.push_back(table_name(tables[0]->name()));
  }
  std::vector<TableSummary> surveys;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    TableReader reader(tables[t]->fd(), tables[t]->name());
    surveys.push_back(summarise_table([&reader](Row& row) { return reader.next(row); },
                                      TableSummaryRequest{names[t], options.marks, runs, band}));
  }
  const TableRanges ranges = combined_ranges(surveys);
  const std::vector<MarkTarget> targets = find_marks(options.marks, names, surveys);

  ChartPlan plan;
  plan.title = options.title.value_or(default_title(tables));
  plan.x_axis = make_axis(ranges.x);
  plan.y_axis = make_axis(ranges.y);
  plan.x_title = options.x_title.value_or("");
  plan.y_title = options.y_title.value_or("");
  plan.legend = legend_items(names, surveys, runs, band);
  std::vector<Hues> hues;
  for (std::size_t t = 0; t < tables.size(); ++t)
    hues.push_back(tables.size() == 1 ? kOneTableHues : condition_hues(t));

  TableChartWriter chart([&output](std::string_view bytes) { output.write(bytes); }, std::move(plan), std::move(hues));
  chart.begin();
  const std::string band_title = ": " + std::string(band_name(band));
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const TableSummary& survey = surveys[t];
    if (survey.band_factor) chart.band(t, survey.x, survey.average, survey.spread, names[t] + band_title);
  }
  std::vector<std::vector<MarkedRun>> marked(targets.size());
  for (std::size_t t = 0; t < tables.size(); ++t) {
    if (runs || !targets.empty()) draw_runs(*tables[t], t, surveys[t], targets, names[t], several, runs, marked, chart);
  }
  for (std::size_t t = 0; t < tables.size(); ++t) {
    chart.average(t, surveys[t].x, surveys[t].average, names[t] + ": average");
  }
  std::vector<MarkedRun> marked_runs;
  for (std::vector<MarkedRun>& runs_of_mark : marked) {
    for (MarkedRun& run : runs_of_mark) marked_runs.push_back(std::move(run));
  }
  std::vector<std::span<const float>> xs;
  xs.reserve(surveys.size());
  for (const TableSummary& survey : surveys) xs.emplace_back(survey.x);
  chart.marks(xs, marked_runs);
  chart.finish();
}

}  // namespace colplot
