// colplot's two readers of outside files on any content, in process: the
// bytes reach each reader through a pipe, as a file's reach it through its
// descriptor, and nothing is written to disk. Each reader either reads the
// whole content or fails with a message; nothing else may leave it.
//
// The table reader gives the X row, one or more series rows, then the
// Average, Std Dev and CV % rows, each summary row as wide as the X row, and
// nothing after them. The excerpt reader gives one fit or more, numbered from
// 1 in file order on rising lines; the fit summary then places every fit and
// counts the band within the fits. A failure (colplot's failures are runtime
// errors) names the file and, for a line it cannot read, the line; no
// control byte of the content reaches it.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "chart/fit_summary.hpp"
#include "fuzz_check.hpp"
#include "input/excerpt_reader.hpp"
#include "input/table_reader.hpp"

namespace {

const std::string kName = "fuzz.txt";

// The read end of a pipe that delivers the bytes and then its end. What the
// pipe holds is written at once; the rest, for content larger than that, by
// a thread of its own, and whatever a reader leaves unread is drained
// before that thread is joined.
class PipedBytes {
 public:
  explicit PipedBytes(std::string_view bytes) {
    int ends[2];
    FUZZ_CHECK(::pipe(ends) == 0, "no pipe: errno " + std::to_string(errno));
    read_end_ = ends[0];
    const int write_end = ends[1];
    const int flags = ::fcntl(write_end, F_GETFL);
    ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK);
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const ssize_t put = ::write(write_end, rest.data(), rest.size());
      if (put <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(put));
    }
    if (rest.empty()) {
      ::close(write_end);
      return;
    }
    ::fcntl(write_end, F_SETFL, flags);
    writer_ = std::thread([rest, write_end]() mutable {
      while (!rest.empty()) {
        const ssize_t put = ::write(write_end, rest.data(), rest.size());
        if (put < 0 && errno == EINTR) continue;
        FUZZ_CHECK(put > 0, "cannot write to the pipe: errno " + std::to_string(errno));
        rest.remove_prefix(static_cast<std::size_t>(put));
      }
      ::close(write_end);
    });
  }
  PipedBytes(const PipedBytes&) = delete;
  PipedBytes& operator=(const PipedBytes&) = delete;
  ~PipedBytes() {
    if (writer_.joinable()) {
      char sink[4096];
      while (::read(read_end_, sink, sizeof sink) > 0) {
      }
      writer_.join();
    }
    ::close(read_end_);
  }

  int fd() const { return read_end_; }

 private:
  int read_end_ = -1;
  std::thread writer_;
};

std::size_t line_count(std::string_view content) {
  std::size_t lines = 0;
  for (const char c : content) lines += c == '\n' ? 1 : 0;
  return lines + (content.empty() || content.back() == '\n' ? 0 : 1);
}

void check_failure(const std::runtime_error& failure, std::string_view content, const std::string& reader) {
  const std::string_view message = failure.what();
  const auto detail = [&] { return reader + " on " + fuzz::shown(content) + ": " + fuzz::shown(message); };
  FUZZ_CHECK(message.starts_with(kName + ": ") && message.size() > kName.size() + 2, detail());
  for (const char c : message) {
    FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, detail() + ": a control byte");
  }
  const std::string_view rest = message.substr(kName.size() + 2);
  if (!rest.starts_with("line ")) return;
  const long line = std::stol(std::string(rest.substr(5)));
  // An empty file fails on line 1; a table cut short, on its last line.
  FUZZ_CHECK(line >= 1 && static_cast<std::size_t>(line) <= std::max<std::size_t>(line_count(content), 1),
             detail() + ": no such line");
}

void check_table(std::string_view content) {
  const auto detail = [&] { return "table reader on " + fuzz::shown(content); };
  const PipedBytes pipe(content);
  colplot::TableReader reader(pipe.fd(), kName);
  std::vector<colplot::RowKind> kinds;
  std::size_t x_cells = 0;
  long last_line = 0;
  try {
    colplot::Row row;
    while (reader.next(row)) {
      FUZZ_CHECK(row.line == last_line + 1, detail() + ": row on line " + std::to_string(row.line));
      last_line = row.line;
      if (row.kind == colplot::RowKind::x_values) x_cells = row.cells.size();
      if (row.kind != colplot::RowKind::x_values && row.kind != colplot::RowKind::series) {
        FUZZ_CHECK(row.cells.size() == x_cells, detail() + ": a summary row of " + std::to_string(row.cells.size()) +
                                                    " cells under an X row of " + std::to_string(x_cells));
      }
      kinds.push_back(row.kind);
    }
  } catch (const std::runtime_error& failure) {
    check_failure(failure, content, "table reader");
    return;
  }
  using colplot::RowKind;
  FUZZ_CHECK(kinds.size() >= 5 && kinds.front() == RowKind::x_values, detail() + ": rows out of order");
  for (std::size_t i = 1; i + 3 < kinds.size(); ++i) FUZZ_CHECK(kinds[i] == RowKind::series, detail());
  FUZZ_CHECK(kinds[kinds.size() - 3] == RowKind::average && kinds[kinds.size() - 2] == RowKind::std_dev &&
                 kinds.back() == RowKind::cv,
             detail() + ": the summary rows out of order");
}

void check_summary(const std::vector<colplot::Fit>& fits, std::optional<float> percent, std::string_view content) {
  const colplot::FitSummary summary = colplot::summarise_fits(fits, percent);
  const auto detail = [&] { return "fit summary on " + fuzz::shown(content); };
  FUZZ_CHECK(summary.places.size() == fits.size(), detail() + ": not every fit placed");
  FUZZ_CHECK(summary.within >= 0 && static_cast<std::size_t>(summary.within) <= fits.size(), detail());
  FUZZ_CHECK(!summary.best || *summary.best < fits.size(), detail() + ": the best is no fit");
  // The best lies below 1.0E+30; no fit lies below it, and none before it
  // equals it. Without a best, no fit lies below 1.0E+30.
  const float best = summary.best ? fits[*summary.best].wss : 1.0E+30F;
  FUZZ_CHECK(!summary.best || best < 1.0E+30F, detail() + ": a best of 1.0E+30 or more");
  for (std::size_t i = 0; i < fits.size(); ++i) {
    const bool before_best = summary.best && i < *summary.best;
    FUZZ_CHECK(!(fits[i].wss < best) && !(before_best && fits[i].wss == best),
               detail() + ": fit " + std::to_string(i + 1) + " lies below the best or ties it first");
  }
  FUZZ_CHECK(percent || summary.within == 0, detail() + ": a band counted without a percentage");
}

void check_excerpts(std::string_view content) {
  const auto detail = [&] { return "excerpt reader on " + fuzz::shown(content); };
  std::vector<colplot::Fit> fits;
  {
    const PipedBytes pipe(content);
    try {
      fits = colplot::read_fits(pipe.fd(), kName);
    } catch (const std::runtime_error& failure) {
      check_failure(failure, content, "excerpt reader");
      return;
    }
  }
  FUZZ_CHECK(!fits.empty(), detail() + ": no fit and no failure");
  for (std::size_t i = 0; i < fits.size(); ++i) {
    FUZZ_CHECK(fits[i].number == static_cast<long>(i) + 1,
               detail() + ": fit numbered " + std::to_string(fits[i].number));
    FUZZ_CHECK(i == 0 || fits[i].line > fits[i - 1].line, detail() + ": fits not on rising lines");
    FUZZ_CHECK(!fits[i].field.empty() && fits[i].field.front() != ' ' && fits[i].field.back() != ' ',
               detail() + ": field " + fuzz::shown(fits[i].field));
  }
  check_summary(fits, std::nullopt, content);
  check_summary(fits, 5.0F, content);
  check_summary(fits, 1.0E+30F, content);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  check_table(content);
  check_excerpts(content);
  return 0;
}
