#include "draw/table_chart.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "base/failure_text.hpp"
#include "base/number_text.hpp"
#include "base/usage_text.hpp"
#include "chart/axis_range.hpp"
#include "chart/axis_ticks.hpp"
#include "chart/band_statistic.hpp"
#include "chart/chart_names.hpp"
#include "chart/table_summary.hpp"
#include "draw/chart_size.hpp"
#include "input/table_reader.hpp"
#include "svg/table_chart_writer.hpp"

namespace colplot {
namespace {

[[noreturn]] void changed(const std::string& name) { throw table_changed(name); }

// The run a --mark points out: its table and its label there.
struct MarkTarget {
  std::size_t table;
  std::string label;
  MarkStroke stroke{};
};

// Each --mark's table: the one whose name it gives, or the only one that
// holds its label. Throws UsageError for a label no table holds or one
// that several hold. Each gets its stroke.
std::vector<MarkTarget> find_marks(const std::vector<std::string>& marks, const std::vector<std::string>& names,
                                   const std::vector<TableSummary>& summaries) {
  std::vector<MarkTarget> targets;
  for (std::size_t m = 0; m < marks.size(); ++m) {
    std::vector<std::size_t> named;
    std::vector<std::size_t> bare;
    for (std::size_t t = 0; t < summaries.size(); ++t) {
      if (summaries[t].marks[m].named) named.push_back(t);
      if (summaries[t].marks[m].bare) bare.push_back(t);
    }
    if (!named.empty()) {
      targets.push_back({named.front(), marks[m].substr(names[named.front()].size() + 1)});
    } else if (bare.size() == 1) {
      targets.push_back({bare.front(), marks[m]});
    } else if (bare.empty()) {
      throw mark_held_by_none(marks[m]);
    } else {
      std::vector<std::string> holders;
      holders.reserve(bare.size());
      for (const std::size_t t : bare) holders.push_back(names[t]);
      throw mark_held_by_several(holders, marks[m]);
    }
  }
  const std::vector<MarkStroke> strokes = mark_strokes(summaries.size(), targets.size());
  for (std::size_t m = 0; m < targets.size(); ++m) targets[m].stroke = strokes[m];
  return targets;
}

// A run's name on hover and beside its mark: its label, after its table's
// name when the chart has several.
std::string run_title(std::string_view label, std::string_view name, bool several) {
  return several ? std::string(name) + ": " + std::string(label) : std::string(label);
}

// The runs of one table, the marked ones apart: into marked, at the index
// of their --mark.
void draw_runs(const InputFile& file, std::size_t index, const TableSummary& summary,
               const std::vector<MarkTarget>& targets, const std::string& name, bool several, bool runs,
               std::vector<std::vector<MarkedRun>>& marked, TableChartWriter& chart) {
  file.rewind();
  TableReader reader(file.fd(), file.name());
  Row row;
  long series = 0;
  if (runs) chart.series_begin(index);
  while (reader.next(row)) {
    if (row.kind == RowKind::x_values) {
      if (row.cells.size() != summary.x.size() ||
          std::memcmp(row.cells.data(), summary.x.data(), row.cells.size() * sizeof(float)) != 0) {
        changed(file.name());
      }
    } else if (row.kind == RowKind::series) {
      ++series;
      const std::string_view label = trim_blanks(row.label);
      const std::string title = run_title(label, name, several);
      bool is_marked = false;
      for (std::size_t m = 0; m < targets.size(); ++m) {
        if (targets[m].table != index || targets[m].label != label) continue;
        marked[m].push_back(MarkedRun{index, row.cells, title, targets[m].stroke});
        is_marked = true;
      }
      if (runs && !is_marked) chart.series(summary.x, row.cells, title);
    }
  }
  if (series != summary.series) changed(file.name());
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
std::vector<LegendItem> legend_items(const std::vector<std::string>& names, const std::vector<TableSummary>& summaries,
                                     bool runs, BandKind band) {
  std::vector<LegendItem> items;
  const bool one = summaries.size() == 1;
  if (runs) {
    items.push_back(
        {Swatch::thin_line, one ? kSeriesColour : kKeyColour, one ? series_count(summaries[0].series) : "runs"});
  }
  items.push_back({Swatch::bold_line, one ? kAverageColour : kKeyColour, "average"});
  if (one) {
    if (summaries[0].band_factor) {
      items.push_back({Swatch::band, kBandColour, std::string(band_name(band))});
    } else if (band != BandKind::none) {
      items.push_back({Swatch::none, kKeyColour, no_band(band)});
    }
    return items;
  }
  if (band != BandKind::none) items.push_back({Swatch::band, kKeyColour, std::string(band_name(band))});
  for (std::size_t t = 0; t < summaries.size(); ++t) {
    const bool banded = summaries[t].band_factor.has_value();
    std::string text = names[t] + ": " + series_count(summaries[t].series);
    if (!banded && band != BandKind::none) text += ", " + no_band(band);
    items.push_back({banded ? Swatch::condition : Swatch::bold_line, kConditionColours[t], std::move(text), t == 0});
  }
  return items;
}

// Two or more marks: an entry for each marked run, in its stroke, in a
// row of their own. One mark stands out without.
void add_mark_items(const std::vector<MarkTarget>& targets, const std::vector<std::string>& names, bool several,
                    std::vector<LegendItem>& items) {
  if (targets.size() < 2) return;
  for (std::size_t m = 0; m < targets.size(); ++m) {
    const MarkTarget& target = targets[m];
    items.push_back({Swatch::marked_run, target.stroke.colour, run_title(target.label, names[target.table], several),
                     m == 0, target.stroke.dashes});
  }
}

std::string default_title(const std::vector<const InputFile*>& tables) {
  std::string title;
  for (const InputFile* table : tables) {
    if (!title.empty()) title += ", ";
    title += table_name(table->name());
  }
  return title;
}

// The axes, from the given ranges and the data; on a log axis the values
// above 0 alone. Each is made again with fewer ticks where a chart fitted
// to its page needs the room. Throws UsageError for a log axis and a table
// with no value above 0.
void plan_axes(ChartPlan& plan, const std::vector<const InputFile*>& tables, const std::vector<TableSummary>& summaries,
               const ChartOptions& options) {
  const TableRanges ranges = combined_ranges(summaries);
  const AxisRange x_range = options.x_range.value_or(AxisRange{});
  const AxisRange y_range = options.y_range.value_or(AxisRange{});
  plan.x_maker = [data = ranges.x, x_range](int most) {
    return ranged_axis([most](Extent extent) { return make_axis(extent, most); }, data, x_range.low, x_range.high);
  };
  if (options.y_log) {
    for (std::size_t t = 0; t < tables.size(); ++t) {
      if (summaries[t].y_positive.empty()) throw nothing_positive(tables[t]->name());
    }
    plan.y_maker = [data = ranges.y_positive, y_range](int most) {
      const auto make = [most](Extent extent) { return make_log_axis(extent, LogTicks::with_2_and_5, most); };
      return ranged_axis(make, data, y_range.low, y_range.high);
    };
  } else {
    plan.y_maker = [data = ranges.y, y_range](int most) {
      return ranged_axis([most](Extent extent) { return make_axis(extent, most); }, data, y_range.low, y_range.high);
    };
  }
  plan.x_axis = plan.x_maker(kMaxIntervals);
  plan.y_axis = plan.y_maker(kMaxIntervals);
  plan.clipped = options.x_range || options.y_range;
}

ChartPlan plan_chart(const std::vector<const InputFile*>& tables, const std::vector<TableSummary>& summaries,
                     const ChartOptions& options) {
  ChartPlan plan;
  plan.title = options.title.value_or(default_title(tables));
  plan_axes(plan, tables, summaries, options);
  plan.x_title = options.x_title.value_or("");
  plan.y_title = options.y_title.value_or("");
  return plan;
}

}  // namespace

std::vector<std::string> draw_table_chart(const std::vector<const InputFile*>& tables, const ChartOptions& options,
                                          ChartOutput& output) {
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
  std::vector<TableSummary> summaries;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    TableReader reader(tables[t]->fd(), tables[t]->name());
    summaries.push_back(summarise_table([&reader](Row& row) { return reader.next(row); },
                                        TableSummaryRequest{names[t], options.marks, runs, band}));
  }
  const std::vector<MarkTarget> targets = find_marks(options.marks, names, summaries);
  ChartPlan plan = plan_chart(tables, summaries, options);
  plan.legend = legend_items(names, summaries, runs, band);
  add_mark_items(targets, names, several, plan.legend);
  size_chart(plan, options);
  std::vector<Hues> hues;
  for (std::size_t t = 0; t < tables.size(); ++t)
    hues.push_back(tables.size() == 1 ? kOneTableHues : condition_hues(t));

  TableChartWriter chart([&output](std::string_view bytes) { output.write(bytes); }, std::move(plan), std::move(hues));
  chart.begin();
  const std::string band_title = ": " + std::string(band_name(band));
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const TableSummary& summary = summaries[t];
    if (summary.band_factor) chart.band(t, summary.x, summary.average, summary.spread, names[t] + band_title);
  }
  std::vector<std::vector<MarkedRun>> marked(targets.size());
  if (!targets.empty()) chart.keep_lines();
  for (std::size_t t = 0; t < tables.size(); ++t) {
    if (runs || !targets.empty())
      draw_runs(*tables[t], t, summaries[t], targets, names[t], several, runs, marked, chart);
  }
  for (std::size_t t = 0; t < tables.size(); ++t) {
    chart.average(t, summaries[t].x, summaries[t].average, names[t] + ": average");
  }
  std::vector<MarkedRun> marked_runs;
  for (std::vector<MarkedRun>& runs_of_mark : marked) {
    for (MarkedRun& run : runs_of_mark) marked_runs.push_back(std::move(run));
  }
  std::vector<std::span<const float>> xs;
  xs.reserve(summaries.size());
  for (const TableSummary& summary : summaries) xs.emplace_back(summary.x);
  chart.marks(xs, marked_runs);
  chart.finish();
  std::vector<std::string> notices;
  for (std::size_t t = 0; t < tables.size() && options.y_log; ++t) {
    if (summaries[t].not_positive > 0) {
      notices.push_back(log_axis_cells_left_out(tables[t]->name(), summaries[t].not_positive));
    }
  }
  return notices;
}

}  // namespace colplot
