// Runs named and pointed out: each run's path carries its label as a
// title (after its table's name with several tables), each average and
// band its table's name; --mark draws a run bold in a colour apart from its
// table's, with its label by it, in SVG, PDF and PNG alike; several marks
// each have a stroke and a legend entry of their own, and each label lies
// nearest its own run, joined to it by a leader line where it has no room
// beside it; what --mark cannot find or cannot tell apart is refused,
// leaving no chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chart_readers.hpp"
#include "colplot_made_table.hpp"
#include "colplot_support.hpp"
#include "example_table.hpp"
#include "process.hpp"
#include "required_tool.hpp"
#include "svg_texts.hpp"

namespace {

using testsupport::colplot;
using testsupport::files_in;
using testsupport::MadeRun;
using testsupport::read_file;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

// Four runs over X 0 to 4 with labels <stem>0001 to <stem>0004; run 3
// falls from 9 to 1 across the others, which lie from 4 to 6.
std::string four_runs(const std::string& stem) {
  std::vector<MadeRun> runs = {
      {stem + "0001", {"4", "4", "4", "4", "4"}},
      {stem + "0002", {"5", "5", "5", "5", "5"}},
      {stem + "0003", {"9", "7", "5", "3", "1"}},
      {stem + "0004", {"6", "6", "6", "6", "6"}},
  };
  return testsupport::made_table_text({"0", "1", "2", "3", "4"}, runs, {"6", "5.5", "5", "4.5", "4"},
                                      {"2", "1", "0.5", "1", "2"});
}

std::string count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return std::to_string(n);
}

// The element that begins with start, to its end tag or its "/>".
std::string element(const std::string& svg, const std::string& start, std::size_t from = 0) {
  const auto at = svg.find(start, from);
  if (at == std::string::npos) return "<no " + start + ">";
  return svg.substr(at, svg.find('\n', at) - at);
}

// What the tests read back of a chart's marked runs and their labels, in
// picture units.
struct Point {
  double x;
  double y;
};
struct LabelBox {
  double left;
  double top;
  double right;
  double bottom;
};
struct ReadLabel {
  std::string text;
  LabelBox box;
  bool leader = false;
  Point from{};
  Point to{};
};

double attribute(const std::string& element, const std::string& name) {
  const auto at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return -1e9;
  return std::stod(element.substr(at + name.size() + 3));
}

std::string text_attribute(const std::string& element, const std::string& name) {
  const auto at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const auto start = at + name.size() + 3;
  return element.substr(start, element.find('"', start) - start);
}

// The points of a path's data: pairs of numbers after M or L.
std::vector<Point> path_points(const std::string& d) {
  std::string numbers = d;
  for (char& c : numbers) {
    if (c == 'M' || c == 'L') c = ' ';
  }
  std::istringstream in(numbers);
  std::vector<Point> points;
  Point p{};
  while (in >> p.x >> p.y) points.push_back(p);
  return points;
}

// The marked paths, by their title.
std::vector<std::pair<std::string, std::vector<Point>>> marked_paths(const std::string& svg) {
  std::vector<std::pair<std::string, std::vector<Point>>> paths;
  for (int m = 1;; ++m) {
    const std::string path = element(svg, "<path id=\"mark-" + std::to_string(m) + "\"");
    if (path.starts_with("<no ")) return paths;
    const auto title = path.find("<title>") + 7;
    paths.emplace_back(path.substr(title, path.find("</title>") - title), path_points(text_attribute(path, "d")));
  }
}

// The labels of the mark-labels group: each a box, its text, and the
// leader line before it, if any.
std::vector<ReadLabel> mark_labels(const std::string& svg) {
  std::vector<ReadLabel> labels;
  const auto group = svg.find("<g id=\"mark-labels\">");
  if (group == std::string::npos) return labels;
  std::istringstream lines(svg.substr(group, svg.find("</g>", group) - group));
  ReadLabel label;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("<path")) {
      const std::vector<Point> ends = path_points(text_attribute(line, "d"));
      label.leader = ends.size() == 2;
      if (label.leader) label = ReadLabel{"", {}, true, ends[0], ends[1]};
    } else if (line.starts_with("<rect")) {
      const double x = attribute(line, "x");
      const double y = attribute(line, "y");
      label.box = {x, y, x + attribute(line, "width"), y + attribute(line, "height")};
    } else if (line.starts_with("<text")) {
      label.text = testsupport::svg_texts(line).at(0);
      labels.push_back(label);
      label = ReadLabel{};
    }
  }
  return labels;
}

double to_box(const LabelBox& box, Point p) {
  const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
  const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
  return std::hypot(dx, dy);
}

// How near a path comes to a box: each stretch walked in 1000 steps.
double path_to_box(const std::vector<Point>& path, const LabelBox& box) {
  double nearest = 1e9;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Point a = path[i];
    const Point b = i + 1 < path.size() ? path[i + 1] : path[i];
    for (int step = 0; step <= 1000; ++step) {
      const double t = step / 1000.0;
      nearest = std::min(nearest, to_box(box, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}));
    }
  }
  return nearest;
}

// The frame of the plot area and the top of the legend below it.
LabelBox plot_frame(const std::string& svg) {
  const std::string rect = svg.substr(svg.rfind("<rect", svg.find(" fill=\"none\" stroke=\"#333333\"")));
  const double x = attribute(rect, "x");
  const double y = attribute(rect, "y");
  return {x, y, x + attribute(rect, "width"), y + attribute(rect, "height")};
}

// Each label: its run's, nearer its run than any other marked run, inside
// the frame and above the legend, over no other label; a leader runs from a
// point of its run to the edge of its box.
void expect_labels_told_apart(const std::string& svg) {
  const auto paths = marked_paths(svg);
  const std::vector<ReadLabel> labels = mark_labels(svg);
  ASSERT_EQ(labels.size(), paths.size());
  const LabelBox frame = plot_frame(svg);
  const double legend_top = attribute(element(svg, "<text", svg.find("<g id=\"legend\"")), "y") - 12;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const ReadLabel& label = labels[i];
    const LabelBox& box = label.box;
    EXPECT_EQ(label.text, paths[i].first);
    std::size_t nearest = 0;
    for (std::size_t j = 1; j < paths.size(); ++j) {
      if (path_to_box(paths[j].second, box) < path_to_box(paths[nearest].second, box)) nearest = j;
    }
    EXPECT_EQ(nearest, i) << label.text;
    EXPECT_TRUE(box.left > frame.left && box.right < frame.right && box.top > frame.top && box.bottom < frame.bottom)
        << label.text;
    EXPECT_LT(box.bottom, legend_top) << label.text;
    for (std::size_t j = 0; j < i; ++j) {
      const LabelBox& other = labels[j].box;
      EXPECT_TRUE(box.right <= other.left || other.right <= box.left || box.bottom <= other.top ||
                  other.bottom <= box.top)
          << labels[j].text << " and " << label.text;
    }
    if (!label.leader) continue;
    const bool on_run = std::any_of(paths[i].second.begin(), paths[i].second.end(), [&label](Point p) {
      return std::abs(p.x - label.from.x) < 0.01 && std::abs(p.y - label.from.y) < 0.01;
    });
    EXPECT_TRUE(on_run) << label.text;
    EXPECT_LT(to_box(box, label.to), 0.01) << label.text;
    EXPECT_GT(to_box(box, label.from), 0) << label.text;
  }
}

TEST(ColplotRunTitles, EachRunAverageAndBandIsNamed) {
  TempDir dir;
  std::vector<MadeRun> runs = {{"  p&q1", {"1", "2"}}, {"peak0002", {"2", "3"}}};
  write_file(dir / "All_peak.txt", testsupport::made_table_text({"0", "1"}, runs, {"1.5", "2.5"}, {"0.5", "0.5"}));
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt"}).exit_code, 0);
  const std::string svg = read_file(dir / "All_peak.svg");
  // Trimmed and escaped, as the table shows the label.
  EXPECT_NE(svg.find("\"><title>p&amp;q1</title></path>\n"), std::string::npos) << svg;
  EXPECT_NE(svg.find("\"><title>peak0002</title></path>\n"), std::string::npos) << svg;
  EXPECT_NE(element(svg, "<path id=\"average\"").find("><title>peak: average</title></path>"), std::string::npos);
  EXPECT_NE(element(svg, "<path id=\"band\"").find("><title>peak: \xC2\xB1 1 std dev</title></path>"),
            std::string::npos);
  // The document's own title stays the chart's title.
  EXPECT_NE(svg.find("\n<title>peak</title>\n"), std::string::npos);

  write_file(dir / "All_ctrl.txt", four_runs("ctrl"));
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt", "All_ctrl.txt", "--band", "sem", "-o", "two.svg"}).exit_code, 0);
  const std::string two = read_file(dir / "two.svg");
  for (const char* title : {"peak: p&amp;q1", "peak: peak0002", "ctrl: ctrl0001", "ctrl: ctrl0004", "peak: average",
                            "ctrl: average", "peak: \xC2\xB1 1 SEM", "ctrl: \xC2\xB1 1 SEM"}) {
    EXPECT_EQ(count_of(two, std::string("<title>") + title + "</title></path>"), "1") << title;
  }
}

TEST(ColplotMark, TheMarkedRunIsBoldInItsOwnColourAndLabelled) {
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt", "--mark", "peak0003"}).exit_code, 0);
  const std::string svg = read_file(dir / "All_peak.svg");
  const std::string mark = element(svg, "<path id=\"mark-1\"");
  EXPECT_NE(mark.find(" stroke=\"#0072B2\" stroke-width=\"2.5\""), std::string::npos) << mark;
  EXPECT_NE(mark.find("><title>peak0003</title></path>"), std::string::npos) << mark;
  // Drawn once, over the averages, not among the thin runs.
  EXPECT_EQ(count_of(svg, "<title>peak0003</title>"), "1");
  EXPECT_LT(svg.find("<path id=\"average\""), svg.find("<path id=\"mark-1\""));
  EXPECT_NE(svg.find("font-weight=\"bold\" fill=\"#0072B2\">peak0003</text>"), std::string::npos) << svg;
  // One mark stands out without a legend entry.
  EXPECT_EQ(count_of(svg.substr(svg.find("<g id=\"legend\"")), "peak0003"), "0");

  // With several tables: the stem names the table; the mark is black
  // against the tables' hues, its label after the table's name.
  write_file(dir / "All_ctrl.txt", four_runs("ctrl"));
  const RunResult two = colplot(
      dir.path(), {"All_peak.txt", "All_ctrl.txt", "--mark", "ctrl:ctrl0003", "--mark", "peak0001", "-o", "two.svg"});
  ASSERT_EQ(two.exit_code, 0) << two.err;
  const std::string svg2 = read_file(dir / "two.svg");
  EXPECT_NE(element(svg2, "<path id=\"mark-1\"").find("stroke=\"#000000\""), std::string::npos);
  EXPECT_NE(element(svg2, "<path id=\"mark-1\"").find("<title>ctrl: ctrl0003</title>"), std::string::npos);
  EXPECT_NE(element(svg2, "<path id=\"mark-2\"").find("<title>peak: peak0001</title>"), std::string::npos);
  const std::vector<std::string> texts = testsupport::svg_texts(svg2.substr(svg2.find("<g id=\"mark-labels\">")));
  ASSERT_GE(texts.size(), 2U);
  EXPECT_EQ(texts[0], "ctrl: ctrl0003");
  EXPECT_EQ(texts[1], "peak: peak0001");

  // --no-runs leaves the runs out but draws the marked one.
  ASSERT_EQ(colplot(dir.path(), {"All_peak.txt", "--no-runs", "--mark", "peak0003"}).exit_code, 0);
  const std::string bare = read_file(dir / "All_peak.svg");
  EXPECT_EQ(bare.find("id=\"series\""), std::string::npos);
  EXPECT_NE(bare.find("<title>peak0003</title>"), std::string::npos);
}

TEST(ColplotMark, FourMarksOnTheExampleTableAreToldApart) {
  TempDir dir;
  const testsupport::ExampleTable table = testsupport::merge_examples(dir.path());
  ASSERT_FALSE(table.name.empty()) << table.error;
  std::vector<std::string> args = {table.name, "--band", "none", "-o", "marks.svg"};
  const std::vector<std::string> runs = {"peak0001", "peak0002", "peak0003", "peak0004"};
  for (const std::string& run : runs) args.insert(args.end(), {"--mark", run});
  const RunResult result = colplot(dir.path(), args);
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(dir / "marks.svg");
  const auto paths = marked_paths(svg);
  ASSERT_EQ(paths.size(), runs.size());
  // Dark blue, purple, dark green, brown: none of them a table's hue.
  const std::vector<std::string> colours = {"#1F3F8F", "#762A83", "#1B7837", "#8C510A"};
  const std::string legend = svg.substr(svg.find("<g id=\"legend\""));
  for (std::size_t m = 0; m < runs.size(); ++m) {
    const std::string path = element(svg, "<path id=\"mark-" + std::to_string(m + 1) + "\"");
    EXPECT_EQ(paths[m].first, runs[m]);
    EXPECT_EQ(text_attribute(path, "stroke"), colours[m]) << runs[m];
    EXPECT_EQ(text_attribute(path, "stroke-dasharray"), "") << runs[m];
    // One legend entry each: a bold line in its colour, then its label.
    const std::string swatch = " stroke=\"" + colours[m] + "\" stroke-width=\"2.5\"/>\n";
    ASSERT_EQ(count_of(legend, swatch), "1") << runs[m];
    EXPECT_EQ(testsupport::svg_texts(legend.substr(legend.find(swatch))).at(0), runs[m]);
    // The label in the run's colour.
    EXPECT_NE(svg.find("font-weight=\"bold\" fill=\"" + colours[m] + "\">" + runs[m] + "</text>"), std::string::npos);
  }
  expect_labels_told_apart(svg);
}

TEST(ColplotMark, SeveralTablesLeaveTheirHuesOutAndDashOnceColoursRunOut) {
  // Orange and sky blue tables: black, purple and dark green are left,
  // then black again, dashed. Each legend entry names its table.
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  write_file(dir / "All_ctrl.txt", four_runs("ctrl"));
  const RunResult result =
      colplot(dir.path(), {"All_peak.txt", "All_ctrl.txt", "--mark", "peak0001", "--mark", "peak0003", "--mark",
                           "ctrl:ctrl0002", "--mark", "ctrl0004", "-o", "two.svg"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string svg = read_file(dir / "two.svg");
  const std::string legend = svg.substr(svg.find("<g id=\"legend\""));
  const std::vector<std::string> titles = {"peak: peak0001", "peak: peak0003", "ctrl: ctrl0002", "ctrl: ctrl0004"};
  const std::vector<std::pair<std::string, std::string>> strokes = {
      {"#000000", ""}, {"#762A83", ""}, {"#1B7837", ""}, {"#000000", "8 4"}};
  for (std::size_t m = 0; m < titles.size(); ++m) {
    const auto& [colour, dashes] = strokes[m];
    const std::string path = element(svg, "<path id=\"mark-" + std::to_string(m + 1) + "\"");
    EXPECT_EQ(text_attribute(path, "stroke"), colour) << path;
    EXPECT_EQ(text_attribute(path, "stroke-dasharray"), dashes) << path;
    EXPECT_NE(path.find("<title>" + titles[m] + "</title>"), std::string::npos) << path;
    // Its legend entry: a bold line in its stroke, then its title.
    const std::string dashed = dashes.empty() ? "" : " stroke-dasharray=\"" + dashes + "\"";
    const auto swatch = legend.find(" stroke=\"" + colour + "\" stroke-width=\"2.5\"" + dashed + "/>\n");
    ASSERT_NE(swatch, std::string::npos) << titles[m];
    EXPECT_EQ(testsupport::svg_texts(legend.substr(swatch)).at(0), titles[m]);
  }
  expect_labels_told_apart(svg);
}

TEST(ColplotMark, ALeaderJoinsALabelWithNoRoomBeside) {
  // Runs at 5, 5.2 and 4.8 lie about 7 apart: a label beside a point of
  // the run at 5 would lie over a run next to it.
  TempDir dir;
  std::vector<MadeRun> runs = {
      {"near0001", {"5", "5", "5", "5", "5"}},
      {"near0002", {"5.2", "5.2", "5.2", "5.2", "5.2"}},
      {"near0003", {"4.8", "4.8", "4.8", "4.8", "4.8"}},
      {"far0004", {"9", "7", "5", "3", "1"}},
  };
  write_file(dir / "All_near.txt",
             testsupport::made_table_text({"0", "1", "2", "3", "4"}, runs, {"6", "5.5", "5", "4.5", "4"},
                                          {"2", "1", "0.5", "1", "2"}));
  ASSERT_EQ(colplot(dir.path(), {"All_near.txt", "--band", "none", "--mark", "near0001"}).exit_code, 0);
  const std::string svg = read_file(dir / "All_near.svg");
  const std::vector<ReadLabel> labels = mark_labels(svg);
  ASSERT_EQ(labels.size(), 1U);
  EXPECT_TRUE(labels[0].leader) << svg.substr(svg.find("<g id=\"mark-labels\">"));
  EXPECT_NE(svg.find("<path d=\"M"), std::string::npos);
  expect_labels_told_apart(svg);
}

TEST(ColplotMark, TheLabelIsInThePdfsTextAndTheColourOnThePngsRun) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdftotext, "pdftotext");
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  auto chart = [&dir](const std::string& name) {
    return colplot(dir.path(), {"All_peak.txt", "--band", "sem", "--mark", "peak0003", "-o", name}).exit_code;
  };
  ASSERT_EQ(chart("p.pdf"), 0);
  const std::string text = testsupport::text_of_pdf(pdftotext, dir / "p.pdf");
  EXPECT_NE(text.find("peak0003"), std::string::npos) << text;
  EXPECT_NE(text.find("\xC2\xB1 1 SEM"), std::string::npos) << text;
#if COLPLOT_PDF_PNG
  // The run's first stretch, from X 0 to X 1, read from the SVG: its middle,
  // twice over in pixels, lies on the 2.5-wide bold line.
  ASSERT_EQ(chart("p.svg"), 0);
  const std::string mark = element(read_file(dir / "p.svg"), "<path id=\"mark-1\" d=\"M");
  std::istringstream points(mark.substr(std::string("<path id=\"mark-1\" d=\"M").size()));
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(points >> x0 >> y0 >> x1 >> y1) << mark;
  ASSERT_EQ(chart("p.png"), 0);
  const testsupport::Picture picture(dir / "p.png");
  ASSERT_TRUE(picture.read());
  const int px = static_cast<int>(x0 + x1);  // twice the middle
  const int py = static_cast<int>(y0 + y1);
  testsupport::expect_hue(picture, px, py, {0x00, 0x72, 0xB2}, "the marked run");
#endif
}

TEST(ColplotMark, RefusalsLeaveNoChart) {
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  write_file(dir / "All_twin.txt", four_runs("peak"));
  write_file(dir / "wsspickP.OUT",
             " Model and Parameter Definition (001) WSS =  1.000000    \n ------------------------------       \n");
  const std::string help = "Try 'colplot --help' for more information.\n";
  const std::vector<std::string> seven = {
      "All_peak.txt", "--mark", "a",      "--mark", "b",      "--mark", "c", "--mark", "d",
      "--mark",       "e",      "--mark", "f",      "--mark", "g"};
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"All_peak.txt", "--mark", "peak0009"}, "colplot: --mark: no table has a run labelled 'peak0009'\n"},
      {{"All_peak.txt", "--mark", "peak0001", "--mark", "twin:peak0001"},
       "colplot: --mark: no table has a run labelled 'twin:peak0001'\n"},
      {{"All_peak.txt", "All_twin.txt", "-o", "c.svg", "--mark", "peak0002"},
       "colplot: --mark: the tables peak, twin each have a run labelled 'peak0002'; add the table's stem, as in "
       "'peak:peak0002'\n"},
      {seven, "colplot: at most 6 --mark in one chart; 'g' is one too many\n"},
      {{"All_peak.txt", "--mark="}, "colplot: --mark needs a run's label; it is empty\n"},
      {{"All_peak.txt", "--mark"}, "colplot: --mark needs a run's label\n"},
      {{"All_peak.txt", "--mark", "peak0001", "--mark", "peak0001"}, "colplot: --mark 'peak0001' given twice\n"},
      {{"wsspickP.OUT", "--mark", "peak0001"},
       "colplot: --mark fits only tables; 'wsspickP.OUT' is wsspick's excerpt file\n"},
  };
  const std::set<std::string> inputs = files_in(dir.path());
  for (const auto& [args, message] : cases) {
    const RunResult result = colplot(dir.path(), args);
    EXPECT_EQ(result.exit_code, 2) << message;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, message + help);
    EXPECT_EQ(files_in(dir.path()), inputs) << message;
  }
  // Named by its stem, the label two tables hold is found.
  const RunResult named =
      colplot(dir.path(), {"All_peak.txt", "All_twin.txt", "-o", "c.svg", "--mark", "twin:peak0002"});
  EXPECT_EQ(named.exit_code, 0) << named.err;
  EXPECT_NE(read_file(dir / "c.svg").find("<title>twin: peak0002</title>"), std::string::npos);
}

TEST(ColplotMark, SameBytesEachRunInEveryFormat) {
  TempDir dir;
  write_file(dir / "All_peak.txt", four_runs("peak"));
  write_file(dir / "All_ctrl.txt", four_runs("ctrl"));
  std::vector<std::string> names = {"c.svg"};
  if (COLPLOT_PDF_PNG) names = {"c.svg", "c.pdf", "c.png"};
  for (const std::string& name : names) {
    for (const char* run : {"1", "2"}) {
      const RunResult result = colplot(dir.path(), {"All_peak.txt", "All_ctrl.txt", "--band", "ci95", "--mark",
                                                    "peak0003", "--mark", "ctrl:ctrl0001", "-o", run + name});
      ASSERT_EQ(result.exit_code, 0) << result.err;
    }
    EXPECT_EQ(read_file(dir / ("1" + name)), read_file(dir / ("2" + name))) << name;
  }
}

}  // namespace
