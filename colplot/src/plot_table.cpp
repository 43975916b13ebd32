/*
 * Charts one table by reading it twice through one descriptor: survey_table finds the X row, the
 * band rows, the series count and both axes' ranges; draw_table rewinds and hands each row to the
 * ChartWriter. The second reading must find the same X values and as many series, or the run fails
 * as a changed table. The chart file is made only after the first reading and committed only after
 * the second, so a failed run leaves the chart's name untouched.
 */
#include "colplot/plot_table.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "colplot/axis_ticks.hpp"
#include "colplot/cell_value.hpp"
#include "colplot/chart_file.hpp"
#include "colplot/chart_names.hpp"
#include "colplot/failure.hpp"
#include "colplot/svg_chart.hpp"
#include "colplot/table_reader.hpp"

namespace colplot {
namespace {

class TableFile {
 public:
  explicit TableFile(const std::string& name) : fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw Failure(name + ": cannot open: " + system_reason(errno));
    if (::fstat(fd_, &status_) != 0) throw Failure(name + ": cannot open: " + system_reason(errno));
    // Only a regular file can be rewound and read again by draw_table.
    if (!S_ISREG(status_.st_mode)) throw Failure(name + ": not a regular file");
  }
  ~TableFile() { ::close(fd_); }
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  int fd() const { return fd_; }
  const struct stat& status() const { return status_; }

 private:
  int fd_;
  struct stat status_ {};
};

// What the first reading keeps: the rows every series is drawn against, and
// the ranges of the axes.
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

Survey survey_table(int fd, const std::string& name) {
  Survey survey;
  TableReader reader(fd, name);
  Row row;
  while (reader.next(row)) {
    switch (row.kind) {
      case RowKind::x_values:
        survey.x = row.cells;
        break;
      case RowKind::series: {
        ++survey.series;
        // The last two cells of a series row never become points, and cells past the X row are
        // ignored.
        const std::size_t count = std::min(survey.x.size(), row.cells.size() - 2);
        for (std::size_t p = 0; p < count; ++p) {
          if (usable(survey.x[p]) && usable(row.cells[p])) survey.add_point(survey.x[p], row.cells[p]);
        }
        break;
      }
      case RowKind::average:
        survey.average.assign(row.cells.begin(), row.cells.end() - 2);
        break;
      case RowKind::std_dev:
        survey.std_dev.assign(row.cells.begin(), row.cells.end() - 2);
        break;
      case RowKind::cv:
        break;
    }
  }
  // The band widens the Y range: each usable mean adds itself and, with a usable spread, mean plus
  // and minus spread; mean 5 and spread 2 add 5, 7 and 3.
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

void draw_table(int fd, const std::string& name, const Survey& survey, ChartWriter& chart) {
  // lseek returns the new offset, so anything but 0 is a failure.
  if (::lseek(fd, 0, SEEK_SET) != 0) throw Failure(name + ": cannot read it again: " + system_reason(errno));
  TableReader reader(fd, name);
  Row row;
  long series = 0;
  chart.begin();
  chart.band(survey.x, survey.average, survey.std_dev);
  chart.series_begin();
  while (reader.next(row)) {
    if (row.kind == RowKind::x_values) {
      // The X values are compared as raw floats, byte for byte.
      if (row.cells.size() != survey.x.size() ||
          std::memcmp(row.cells.data(), survey.x.data(), row.cells.size() * sizeof(float)) != 0) {
        changed(name);
      }
    } else if (row.kind == RowKind::series) {
      ++series;
      chart.series(survey.x, row.cells);
    }
  }
  // Fewer or more series than the survey counted means the file changed between readings.
  if (series != survey.series) changed(name);
  chart.series_end();
  chart.average(survey.x, survey.average);
  chart.finish(series);
}

}  // namespace

void plot_table(const std::string& table, const std::optional<std::string>& output) {
  const TableFile file(table);
  const Survey survey = survey_table(file.fd(), table);

  const std::string chart_path = output ? *output : default_chart_path(table);
  struct stat existing {};
  // Same device and inode means the chart path names the table itself, even through another path
  // or a link.
  if (::stat(chart_path.c_str(), &existing) == 0 && existing.st_dev == file.status().st_dev &&
      existing.st_ino == file.status().st_ino) {
    throw Failure(chart_path + ": is the table itself; the chart would replace it");
  }

  std::string title = chart_stem(table);
  // rfind gives npos when there is no slash, and npos + 1 wraps to 0, so the whole name becomes
  // the title.
  if (title.empty()) title = table.substr(table.rfind('/') + 1);

  ChartFile chart_file(chart_path);
  ChartWriter chart([&chart_file](std::string_view bytes) { chart_file.write(bytes); }, make_axis(survey.x_extent),
                    make_axis(survey.y_extent), title);
  draw_table(file.fd(), table, survey, chart);
  chart_file.commit();
}

}  // namespace colplot
