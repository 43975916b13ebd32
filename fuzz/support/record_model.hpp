// How records and fields are cut out of console, file and in-memory input,
// written out apart from textio's reader: the model the read targets compare
// the read statements with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The records of a console or file stream: lines ended by an LF, a CR LF
// pair or a lone CR; a last line without its end is a record when it holds
// a character.
std::vector<std::string_view> split_records(std::string_view stream);

// A line of blanks to put before a stream, so that what follows it starts
// within the last 192 bytes of textio's first 8192-byte read from a file
// and records cross the block's end: for pick 64 to 255; nothing for a
// smaller pick. Every field of a blank line is valid (0, or blanks).
std::string block_edge_filler(std::uint8_t pick);

// The fields of one record, taken left to right.
class RecordCursor {
 public:
  // commas_end_numbers: a console or file record, where a comma ends a number
  // field and is consumed; in an in-memory record it is an ordinary character.
  RecordCursor(std::string_view record, bool commas_end_numbers)
      : record_(record), commas_end_numbers_(commas_end_numbers) {}

  void skip(std::size_t n) { pos_ += std::min(n, record_.size() - pos_); }

  std::string_view number_field(std::size_t width) {
    const std::size_t start = pos_;
    while (pos_ < record_.size() && pos_ - start < width) {
      if (commas_end_numbers_ && record_[pos_] == ',') {
        ++pos_;
        return record_.substr(start, pos_ - 1 - start);
      }
      ++pos_;
    }
    return record_.substr(start, pos_ - start);
  }

  std::string_view text_field(std::size_t width) {
    const std::string_view field = record_.substr(pos_, std::min(width, record_.size() - pos_));
    pos_ += field.size();
    return field;
  }

 private:
  std::string_view record_;
  bool commas_end_numbers_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
