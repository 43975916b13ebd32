/*
 * next builds each line in line_ from the buffer and calls fill whenever the buffer is spent.
 * begin_ and end_ mark the unread bytes, and at_end_ stops any further read once read has returned
 * 0.
 */
#include "input/line_source.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/failure_text.hpp"

namespace colplot {

LineSource::LineSource(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

bool LineSource::fill() {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      at_end_ = true;
      return false;
    }
    // A read cut off by a signal is tried again; any other error fails the run.
    if (errno != EINTR) {
      throw line_unreadable(name_, number_ + 1, errno);
    }
  }
}

bool LineSource::next(Line& line) {
  line_.clear();
  bool found_end = false;
  bool any = false;
  while (!found_end) {
    if (begin_ == end_ && (at_end_ || !fill())) break;
    any = true;
    const char* start = buffer_.data() + begin_;
    const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t take = feed != nullptr ? static_cast<std::size_t>(feed - start) : end_ - begin_;
    // Checked before appending, so line_ never grows past kMaxLine bytes.
    if (line_.size() + take > kMaxLine) {
      throw line_too_long(name_, number_ + 1, kMaxLine);
    }
    line_.append(start, take);
    begin_ += take;
    if (feed != nullptr) {
      ++begin_;
      found_end = true;
    }
  }
  if (!any) return false;
  // A CR is dropped only before a line feed, so a last line that ends in CR keeps it.
  if (found_end && !line_.empty() && line_.back() == '\r') line_.pop_back();
  line.text = line_;
  line.number = ++number_;
  line.ended = found_end;
  return true;
}

}  // namespace colplot
