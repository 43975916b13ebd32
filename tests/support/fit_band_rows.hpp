// Rows of fits that fitrules' rule, wsspick's band count and colplot's fit
// summary are all run on, with what each must give. The best starts at 1.0E+30 and only a
// strictly lower WSS takes its place; the limit is (percent / 100 + 1) *
// best in single precision, in that order; a fit counts when its WSS lies
// strictly below the limit or equals the best.
//
// Values written as m * 2^e (an integer m below 2^24) are exact singles; in
// [2^p, 2^(p+1)) a single has the step 2^(p-23).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace testsupport {

struct FitBandRow {
  const char* name;
  std::vector<float> wss;
  float percent;
  std::optional<std::size_t> best;  // the best fit's place, from 0; none when the best stays at 1.0E+30
  float best_wss;                   // the best WSS the count starts from
  std::optional<float> limit;       // colplot's band line: none without a best fit
  std::int32_t count;
};

inline const std::vector<FitBandRow>& fit_band_rows() {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  static const std::vector<FitBandRow> rows = {
      // 50 / 100 + 1 = 1.5 exactly, and 1.5 * 0 = 0: no fit lies under it.
      {"a best of 0, tied", {1.0F, 0.0F, 0.0F, 0.5F}, 50.0F, 1, 0.0F, 0.0F, 2},
      // The nearest single to 0.000001, over 100, is about 1E-8: less than
      // half the step 2^-23 above 1, so 1 plus it is 1 and the limit is the
      // best itself.
      {"a tie at a positive best, the limit on it", {2.0F, 1.0F, 1.0F, 3.0F}, 0.000001F, 1, 1.0F, 1.0F, 2},
      // 20 / 100 is 13421773 * 2^-26; plus 1 is 10066329.625 steps of 2^-23,
      // rounded to 10066330 * 2^-23; times -1 that lies below every fit.
      {"a tie at a negative best", {-1.0F, -1.0F, 0.5F, 4.0F}, 20.0F, 0, -1.0F, -std::ldexp(10066330.0F, -23), 2},
      // 5 / 100 + 1 rounds to 8808038 * 2^-23; times 0.5 it is 4404019 *
      // 2^-23 = 0.52499997..., above the single nearest 0.52 (0.51999998...).
      {"two ties and one fit under the limit",
       {0.5F, 0.52F, 0.5F, 0.9F},
       5.0F,
       0,
       0.5F,
       std::ldexp(4404019.0F, -23),
       3},
      // No fit lowers the best; its limit, 1.5 * 1.0E+30, lies below both.
      {"every fit above the starting best", {2E30F, 3E30F}, 50.0F, std::nullopt, 1E30F, std::nullopt, 0},
      // A fit of 1.0E+30 does not lower the best but equals it.
      {"a fit equal to the starting best", {1E30F}, 5.0F, std::nullopt, 1E30F, std::nullopt, 1},
      // 150 / 100 + 1 = 2.5 exactly: 2 and 1 lie under the limit 2.5.
      {"NaN and Infinity among the fits", {kNaN, 2.0F, kInf, 1.0F}, 150.0F, 3, 1.0F, 2.5F, 2},
      // 1.1 * -Infinity is -Infinity: only the fits equal to it count.
      {"a best of -Infinity, tied", {3.0F, -kInf, -kInf, 5.0F}, 10.0F, 1, -kInf, -kInf, 2},
      {"only NaN", {kNaN, kNaN}, 5.0F, std::nullopt, 1E30F, std::nullopt, 0},
      {"Infinity and a fit above the starting best", {kInf, 2E30F}, 50.0F, std::nullopt, 1E30F, std::nullopt, 0},
  };
  return rows;
}

}  // namespace testsupport
