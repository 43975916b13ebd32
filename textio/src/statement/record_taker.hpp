// Takes the characters of one record from a console or file unit, with the
// record ends of every system: LF, CR LF and a lone CR.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "textio/site.hpp"
#include "unit/stream.hpp"
#include "unit/unit.hpp"

namespace textio::detail {

inline constexpr int kEnd = -1;      // end of input
inline constexpr int kLineEnd = -2;  // LF, CR LF or a lone CR

class RecordTaker {
 public:
  RecordTaker(Unit& unit, const Site& site) : unit_(unit), site_(site) {}

  // The next character of the record, kLineEnd at its line end, kEnd at the
  // end of input. After a CR the next byte is not waited for: the CR is
  // remembered, and an LF that begins the next record is dropped.
  int take() {
    int c = next_byte(unit_, site_);
    if (unit_.pending_cr) {
      unit_.pending_cr = false;
      if (c == '\n') c = next_byte(unit_, site_);
    }
    if (c == kEnd) return kEnd;
    taken_any_ = true;
    if (c == '\n') return line_ended(), kLineEnd;
    if (c == '\r') {
      unit_.pending_cr = true;
      return line_ended(), kLineEnd;
    }
    return c;
  }

  bool taken_any() const { return taken_any_; }
  bool at_line_end() const { return line_end_; }

  // Takes up to max ordinary characters at once from the block already read,
  // stopping before a line end, before a comma when comma_ends, and at the
  // end of the block. The view stays valid until the next take; an empty
  // one leaves the next character to take().
  std::string_view take_run(std::size_t max, bool comma_ends) {
    if (unit_.pending_cr || line_end_ || unit_.in_pos >= unit_.in_len) return {};
    const char* p = unit_.in_buffer.get() + unit_.in_pos;
    std::size_t n = std::min(max, unit_.in_len - unit_.in_pos);
    n = stop_before(p, n, '\n');
    n = stop_before(p, n, '\r');
    if (comma_ends) n = stop_before(p, n, ',');
    if (n == 0) return {};
    unit_.in_pos += n;
    taken_any_ = true;
    return {p, n};
  }

  // The same, copied to out.
  std::size_t take_run(char* out, std::size_t max, bool comma_ends) {
    std::string_view run = take_run(max, comma_ends);
    if (!run.empty()) std::memcpy(out, run.data(), run.size());
    return run.size();
  }

  // Takes the whole record at once when the block already read holds its
  // LF and no CR comes before it: up to width characters into text, padded
  // with blanks, the rest passed over. False leaves everything untaken.
  bool take_line(std::span<char> text, std::size_t width) {
    if (unit_.pending_cr || line_end_ || unit_.in_pos >= unit_.in_len) return false;
    const char* p = unit_.in_buffer.get() + unit_.in_pos;
    const void* lf = std::memchr(p, '\n', unit_.in_len - unit_.in_pos);
    if (lf == nullptr) return false;
    const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - p);
    if (unit_.in_pos + length > unit_.in_plain && !plain_to(unit_.in_pos + length)) return false;
    const std::size_t kept = std::min({length, width, text.size()});
    if (kept > 0) std::memcpy(text.data(), p, kept);
    if (kept < text.size()) std::memset(text.data() + kept, ' ', text.size() - kept);
    unit_.in_pos += length + 1;
    taken_any_ = true;
    line_ended();
    return true;
  }

  // Passes over the rest of the record; false when that met the end of input
  // before any character of the record was taken.
  bool pass_over() {
    if (line_end_) return true;
    for (;;) {
      take_run(SIZE_MAX, false);
      int c = take();
      if (c == kLineEnd) return true;
      if (c == kEnd) return taken_any_;
    }
  }

 private:
  void line_ended() { line_end_ = true; }

  // Whether the block holds no CR before offset end; the block is searched
  // once, up to its first CR, not line by line.
  bool plain_to(std::size_t end) {
    const char* block = unit_.in_buffer.get();
    const std::size_t from = std::max(unit_.in_plain, unit_.in_pos);
    const void* cr = std::memchr(block + from, '\r', unit_.in_len - from);
    unit_.in_plain = cr == nullptr ? unit_.in_len : static_cast<std::size_t>(static_cast<const char*>(cr) - block);
    return end <= unit_.in_plain;
  }

  static std::size_t stop_before(const char* p, std::size_t n, char stop) {
    const void* at = std::memchr(p, stop, n);
    return at == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(at) - p);
  }

  Unit& unit_;
  const Site& site_;
  bool taken_any_ = false;
  bool line_end_ = false;
};

}  // namespace textio::detail
