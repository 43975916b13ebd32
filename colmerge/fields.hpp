// Every field of a colmerge run: fixed texts, counters and fixed tables that
// live for the whole run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "colmerge/shell_name.hpp"
#include "textio/fixed_text.hpp"

namespace colmerge {

inline constexpr std::int32_t kMaxValues = 250;  // values (lines) per series file
inline constexpr std::int32_t kMinFiles = 2;
inline constexpr std::int32_t kMaxFiles = 9999;
// "cp ", two quoted names and the blank between them.
inline constexpr std::size_t kCommandLength = 3 + kShellNameLength + 1 + kShellNameLength;

struct Fields {
  // Start-up and series naming.
  std::int32_t narg = 0;
  Name dname;   // the first series file's name as received
  std::int32_t fn = 0;  // stem length
  Name fname;   // the stem alone, then the series file in hand
  Name fname0;  // the table: "All_" + stem + ".txt"
  Name fname1;  // its copy: "All_" + stem + ".csv"
  Name fname2;  // the listing pattern "All_*"
  textio::FixedText<40> kchar;     // argument 2
  textio::FixedText<40> int_file;  // in-memory record that turns kchar into k
  std::int32_t k = 0;  // number of series files
  std::int32_t i = 0;  // series file in hand; later the editor reply
  textio::FixedText<4> mc;  // i as four digits
  Name oname;  // stem + mc; its first 10 characters label the file's row
  bool exist = false;
  std::int32_t dat_in = 10;
  std::int32_t dat_ou = 11;
  textio::FixedText<1> c_tab{"\t"};

  // Series collection.
  std::array<float, kMaxValues> y{};
  std::int32_t n = 0;        // values of the file read last
  std::int32_t n_first = 0;  // values of the first file: the table's columns
  std::array<float, kMaxValues> x_first{};  // the first file's X values: the table's X row
  // The first line of the file in hand whose X differs from the first file's
  // X at that position (0: none), with the two values.
  std::int32_t x_differs_on = 0;
  float x_differing = 0.0F;
  float x_expected = 0.0F;
  std::array<float, kMaxValues> ysum{};
  std::array<float, kMaxValues> yysum{};
  // Each file's Xmax and Ymax have sums of their own, whatever its count.
  float xmax_sum = 0.0F;
  float xmax_squares = 0.0F;
  float ymax_sum = 0.0F;
  float ymax_squares = 0.0F;
  float xmax = 0.0F;
  float ymax = 0.0F;
  float xx = 0.0F;
  float yy = 0.0F;
  float zz = 0.0F;
  std::int32_t endflag = 0;

  // Hand-off.
  textio::FixedText<kCommandLength> scall;

  std::string_view stem() const { return textio::part(dname.view(), 1, fn); }
};

// Fills dest with the pieces one after another, cut at its length or
// blank-padded to it.
template <std::size_t N>
void assign_parts(textio::FixedText<N>& dest, std::initializer_list<std::string_view> pieces) {
  std::size_t at = 0;
  for (std::string_view piece : pieces) {
    for (char c : piece) {
      if (at == N) return;
      dest[at++] = c;
    }
  }
  for (; at < N; ++at) dest[at] = ' ';
}

// The steps of the run, in their order.
void start_up(Fields& f);
void name_series_file(Fields& f, std::int32_t i);  // called by collect_series
void collect_series(Fields& f);
void hand_off(Fields& f);

}  // namespace colmerge
