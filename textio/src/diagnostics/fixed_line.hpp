// One line of a call listing, built in a fixed buffer: no allocation, so it
// serves in a signal handler and when memory has run out. Text beyond the
// capacity is cut; the line feed always fits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace textio::detail {

class FixedLine {
 public:
  void add(std::string_view text) {
    for (char c : text) {
      if (size_ == kCapacity) return;
      data_[size_++] = c;
    }
  }
  void add_decimal(std::uint64_t value) {
    char digits[20];
    std::size_t n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (n > 0) add(std::string_view(&digits[--n], 1));
  }
  // "0x" and lower-case hexadecimal digits.
  void add_hex(std::uint64_t value) {
    char digits[16];
    std::size_t n = 0;
    do {
      digits[n++] = "0123456789abcdef"[value % 16];
      value /= 16;
    } while (value != 0);
    add("0x");
    while (n > 0) add(std::string_view(&digits[--n], 1));
  }
  // "#n  ", which starts every line of a call listing.
  void add_frame_number(int n) {
    add("#");
    add_decimal(static_cast<std::uint64_t>(n));
    add("  ");
  }
  // The line with its line feed.
  std::string_view finished() {
    data_[size_] = '\n';
    return std::string_view(data_, size_ + 1);
  }

 private:
  static constexpr std::size_t kCapacity = 511;
  char data_[kCapacity + 1];
  std::size_t size_ = 0;
};

}  // namespace textio::detail
