// The steps of a colmerge run and what each one hands to the next: start-up
// settles the series, collecting it gives the column sums and the X row, the
// hand-off writes the summary rows and passes the table on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "colmerge/shell_name.hpp"
#include "textio/fixed_text.hpp"

namespace colmerge {

inline constexpr std::int32_t kMaxValues = 250;  // values (lines) per series file
inline constexpr std::int32_t kMinFiles = 2;
inline constexpr std::int32_t kMaxFiles = 9999;
inline constexpr std::int32_t kSeriesUnit = 10;  // the series file being read
inline constexpr std::int32_t kTableUnit = 11;   // the table, from start-up to the summary rows

using Tab = textio::FixedText<1>;
inline constexpr Tab kTab{"\t"};  // follows every cell but the last of a line

// The layout of a table cell, a value and the tab after it; the line stays
// open for the next cell. Each write names it, so that the statement's own
// place is the locus of a failure.
inline constexpr char kCellLayout[] = "(g14.4,a,$)";

// A series file with more than kMaxValues lines stops the run with this
// message, which names the limit in figures.
inline constexpr char kTooManyValuesLayout[] = "('TOO Many data per file (Max = 250)')";

// Whether text holds "(Max = " followed by the figures of limit and ")".
// Reads the text by index alone: a sanitizer build cannot compare its
// address at compile time.
template <std::size_t N>
consteval bool names_limit(const char (&text)[N], std::int32_t limit) {
  constexpr char kLead[] = "(Max = ";
  constexpr std::size_t kLeadLength = sizeof kLead - 1;
  for (std::size_t at = 0; at + kLeadLength < N; ++at) {
    std::size_t p = 0;
    while (p < kLeadLength && text[at + p] == kLead[p]) ++p;
    if (p < kLeadLength) continue;
    p += at;
    std::int32_t named = 0;
    const std::size_t first_digit = p;
    for (; text[p] >= '0' && text[p] <= '9'; ++p) named = named * 10 + (text[p] - '0');
    return p > first_digit && text[p] == ')' && named == limit;
  }
  return false;
}
static_assert(names_limit(kTooManyValuesLayout, kMaxValues), "the message must name kMaxValues");

// What start-up settles.
struct Series {
  Name first_name;  // as given: the first argument or the reply to the prompt
  std::size_t stem_length = 0;
  Name table_name;  // "All_" + stem + ".txt", open on kTableUnit
  Name copy_name;   // "All_" + stem + ".csv"
  std::int32_t file_count = 0;

  // The leading characters every name of the series shares.
  std::string_view stem() const { return textio::part(first_name.view(), 1, static_cast<int>(stem_length)); }
};

// One series file: its name and the label of its table row.
struct SeriesFile {
  Name name;   // stem + four-digit number + ".DAT"
  Name label;  // stem + four-digit number; its first 10 characters start the row
};

// Per table column, the running sums over the series files read so far.
struct ColumnSums {
  std::array<float, kMaxValues> sum{};
  std::array<float, kMaxValues> squares{};
  // Each file's Xmax and Ymax have sums of their own, whatever its count.
  float xmax_sum = 0.0F;
  float xmax_squares = 0.0F;
  float ymax_sum = 0.0F;
  float ymax_squares = 0.0F;
};

// The table's X row: the first file's X values; its count is the number of
// value columns of the summary rows.
struct XRow {
  std::int32_t count = 0;
  std::array<float, kMaxValues> x{};
};

struct CollectedSeries {
  ColumnSums sums;
  XRow x_row;
};

// The banner, the first name, the table opened on kTableUnit, the file
// count.
Series start_up();
// Names series file `number`, writes its "Input file" line, and for the first
// file stops the run when it does not exist.
SeriesFile name_series_file(const Series& series, std::int32_t number);
// Reads every series file and writes the X row and one row per file.
CollectedSeries collect_series(const Series& series);
// The summary rows, the table closed, copied and listed, and the editor.
void hand_off(const Series& series, const CollectedSeries& collected);

}  // namespace colmerge
