// The chart file, written whole or not at all: the bytes go to a temporary
// file in the chart's folder, which takes the chart's name by a rename only
// when everything is written. On failure, or on SIGINT, SIGTERM or SIGHUP,
// the temporary file is removed. The chart ends with mode 0666 less the
// umask, as a newly created file would.
#pragma once

#include <string>
#include <string_view>

namespace colplot {

class ChartFile {
 public:
  explicit ChartFile(std::string path);
  ~ChartFile();
  ChartFile(const ChartFile&) = delete;
  ChartFile& operator=(const ChartFile&) = delete;

  void write(std::string_view bytes);
  // Closes the temporary file and renames it to the chart's name.
  void commit();

 private:
  [[noreturn]] void fail(std::string_view verb, int err);

  std::string path_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace colplot
