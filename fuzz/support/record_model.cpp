/*
 * Cuts streams into line records and makes the blank filler line used before a stream.
 */
#include "record_model.hpp"

namespace fuzz {

std::vector<std::string_view> split_records(std::string_view stream) {
  std::vector<std::string_view> records;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < stream.size()) {
    const char c = stream[i];
    if (c != '\n' && c != '\r') {
      ++i;
      continue;
    }
    records.push_back(stream.substr(start, i - start));
    // CR LF counts as one line end, not a record and an empty one.
    i += (c == '\r' && i + 1 < stream.size() && stream[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  if (start < stream.size()) records.push_back(stream.substr(start));
  return records;
}

std::string block_edge_filler(std::uint8_t pick) {
  constexpr std::size_t kFileBlock = 8192;
  if (pick < 64) return {};
  // Pick 64 gives 8191 blanks and a newline, 8192 bytes; pick 255 gives 8001.
  return std::string(kFileBlock - 1 - (pick - 64u), ' ') + "\n";
}

}  // namespace fuzz
