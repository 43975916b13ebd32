// The last nine lines of the report, newest first. A ring: each new line is
// read straight into the slot of the line that falls out, so no line is ever
// copied from one slot to another.
#pragma once

#include <array>
#include <cstddef>

#include "textio/fixed_text.hpp"

namespace wsspick {

using ReportLine = textio::FixedText<80>;

class LineHistory {
 public:
  static constexpr std::size_t kDepth = 9;

  // The slot the next line is read into: it holds the oldest line, which
  // leaves the history when advance() makes the new line the current one.
  ReportLine& incoming() { return lines_[older(newest_)]; }
  void advance() { newest_ = older(newest_); }

  // The line `back` lines before the current one (0: the current line, at
  // most kDepth - 1); blank where the report has no such line yet.
  const ReportLine& before(std::size_t back) const {
    const std::size_t slot = newest_ + back;
    return lines_[slot < kDepth ? slot : slot - kDepth];
  }

 private:
  // The slot of the line before the one in slot: the ring runs downwards,
  // without a division for every line.
  static std::size_t older(std::size_t slot) { return slot == 0 ? kDepth - 1 : slot - 1; }

  std::array<ReportLine, kDepth> lines_{};
  std::size_t newest_ = 0;
};

}  // namespace wsspick
