// Reads a file line by line through one buffer, keeping only the line in
// hand: memory grows with the longest line, never with the file.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace colplot {

struct Line {
  std::string_view text;  // without its line end (a line feed, or CR LF)
  long number = 0;        // counted from 1
  bool ended = false;     // false only for a last line with no line end
};

class LineSource {
 public:
  // name is used in messages only. The descriptor stays the caller's.
  LineSource(int fd, std::string name);

  // The next line, or false at the end of the file. A read error, or a line
  // longer than kMaxLine, fails the run naming the file and the line.
  bool next(Line& line);

  // The number of the last line returned (0 before the first).
  long last_number() const { return number_; }

  static constexpr std::size_t kMaxLine = std::size_t{4} << 20;

 private:
  bool fill();

  int fd_;
  std::string name_;
  std::array<char, 1 << 16> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  std::string line_;
  long number_ = 0;
};

}  // namespace colplot
