// Names worked out from paths: stems, the charts' default names, the
// legend's names of several tables and the format a chart's name selects.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_names.hpp"
#include "output/chart_format.hpp"

namespace {

using colplot::ChartFormat;

// The expected pairs show that a table's ".txt" or ".csv" is replaced by ".svg" while any other
// extension is kept and ".svg" added. A dot in a directory name is not taken as an extension.
TEST(ColplotChartNames, DefaultChartsGoBesideTheirInput) {
  const std::pair<std::string, std::string> tables[] = {{"All_run.txt", "All_run.svg"},
                                                        {"sub/All_run.csv", "sub/All_run.svg"},
                                                        {"a.b/table", "a.b/table.svg"},
                                                        {"All_x.txt.txt", "All_x.txt.svg"},
                                                        {"data.OUT", "data.OUT.svg"}};
  for (const auto& [table, chart] : tables) EXPECT_EQ(colplot::default_chart_path(table), chart) << table;
  // For a fits file, whatever follows the last dot of the file name is replaced ("x.tar.gz" gives
  // "x.tar.svg"). A name that only starts with a dot keeps it and gets ".svg" added.
  const std::pair<std::string, std::string> excerpts[] = {{"wsspickP.OUT", "wsspickP.svg"},
                                                          {"fits/wsspickP.OUT", "fits/wsspickP.svg"},
                                                          {"a.b/fits", "a.b/fits.svg"},
                                                          {"x.tar.gz", "x.tar.svg"},
                                                          {".hidden", ".hidden.svg"}};
  for (const auto& [file, chart] : excerpts) EXPECT_EQ(colplot::default_fits_chart_path(file), chart) << file;
}

// The stem drops the directory, the "All_" prefix and the extension. "All_.txt" leaves no stem, so
// the full name is shown instead.
TEST(ColplotChartNames, StemsAndLegendNames) {
  EXPECT_EQ(colplot::chart_stem("data/All_run.txt"), "run");
  EXPECT_EQ(colplot::table_name("All_.txt"), "All_.txt");
  // When two tables share a stem ("ctrl" here), each of them is named by its file name, and only
  // the stem unique to one table ("drug") is shortened.
  EXPECT_EQ(colplot::condition_names({"All_ctrl.txt", "x/All_drug.txt", "y/All_ctrl.csv"}),
            (std::vector<std::string>{"All_ctrl.txt", "drug", "All_ctrl.csv"}));
  EXPECT_EQ(colplot::condition_names({"All_a.txt", "All_b.txt"}), (std::vector<std::string>{"a", "b"}));
}

// The rows show that only the last extension counts and that case is ignored. No extension, or a
// dot only at the start or in a directory, means SVG. An unknown extension or a trailing dot gives
// no format.
TEST(ColplotChartNames, TheExtensionSelectsTheFormat) {
  // clang-format off
  const std::pair<std::string, std::optional<ChartFormat>> cases[] = {
      {"c.svg", ChartFormat::svg},     {"c", ChartFormat::svg},          {"d.x/c", ChartFormat::svg},
      {"c.pdf", ChartFormat::pdf},     {"c.PdF", ChartFormat::pdf},      {"c.png", ChartFormat::png},
      {"c.PNG", ChartFormat::png},     {"c.svg.png", ChartFormat::png},  {"c.jpg", std::nullopt},
      {"c.pdf.bak", std::nullopt},     {"c.", std::nullopt},             {".png", ChartFormat::svg},
  };
  // clang-format on
  for (const auto& [name, format] : cases) EXPECT_EQ(colplot::chart_format(name), format) << name;
}

}  // namespace
