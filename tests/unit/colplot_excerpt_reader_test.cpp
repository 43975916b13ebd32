// Headers of wsspick's excerpt file, read from their end, and what the fits
// chart makes of the fits: the best one, the band of --within, the kind of
// axis and the values off the scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "colplot/excerpt_reader.hpp"
#include "colplot/fit_summary.hpp"

namespace {

using Kind = colplot::FitHeader::Kind;

struct HeaderCase {
  const char* what;
  std::string line;
  Kind kind;
  std::string field;
  float wss;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ColplotExcerptReader, HeadersAreReadFromTheirEnd) {
  const HeaderCase cases[] = {
      {"as wsspick writes it", " Model and Parameter Definition (002) WSS =  0.318770    ", Kind::header, "0.318770",
       0.318770F},
      {"trailing blanks stripped", "Model and Parameter Definition (002) WSS =  0.318770", Kind::header, "0.318770",
       0.318770F},
      {"past 999 fits", "Model and Parameter Definition (***) WSS =  0.100000E+31", Kind::header, "0.100000E+31",
       1e30F},
      {"section text holding the marks itself",
       "Model and Parameter Definition (1) WSS = 3 ) WSS = (007) WSS =   12.4410    ", Kind::header, "12.4410",
       12.441F},
      {"NaN", "Model and Parameter Definition (004) WSS =           NaN", Kind::header, "NaN", kNaN},
      {"-Infinity", "Model and Parameter Definition (004) WSS =     -Infinity", Kind::header, "-Infinity", -kInf},
      {"asterisks", "Model and Parameter Definition (004) WSS =**************", Kind::unreadable, "**************", 0},
      {"letters", "Model and Parameter Definition (004) WSS =  0.3x8770    ", Kind::unreadable, "0.3x8770", 0},
      {"an empty field", "Model and Parameter Definition (004) WSS =", Kind::unreadable, "", 0},
      {"a field wider than 14", "Model and Parameter Definition (004) WSS =  0.318770     1", Kind::not_header, "", 0},
      {"no section text", " Parameter list (004) WSS =  0.318770    ", Kind::not_header, "", 0},
      {"section text after the brackets", "(004) Model and Parameter Definition WSS = 1", Kind::not_header, "", 0},
      {"no brackets", "Model and Parameter Definition WSS =  0.318770", Kind::not_header, "", 0},
      {"an excerpt line", "  Bmax (fmol/mg)    1245.30      38.21", Kind::not_header, "", 0},
  };
  for (const auto& c : cases) {
    const colplot::FitHeader header = colplot::read_fit_header(c.line);
    EXPECT_EQ(header.kind, c.kind) << c.what;
    if (c.kind == Kind::not_header) continue;
    EXPECT_EQ(header.field, c.field) << c.what;
    if (c.kind != Kind::header) continue;
    if (std::isnan(c.wss)) {
      EXPECT_TRUE(std::isnan(header.wss)) << c.what;
    } else {
      EXPECT_EQ(header.wss, c.wss) << c.what;
    }
  }
}

std::vector<colplot::Fit> fits_of(const std::vector<float>& values) {
  std::vector<colplot::Fit> fits;
  for (const float v : values) fits.push_back({static_cast<long>(fits.size()) + 1, 0, v, ""});
  return fits;
}

TEST(ColplotFitSummary, BestBandAxisAndEdges) {
  using colplot::FitPlace;
  // 5 % above 0.5: (5 / 100 + 1) × 0.5 in single precision, 0.525; 0.52 is
  // under it, 0.525 (the same single-precision number) is not.
  const auto band = colplot::summarise_fits(fits_of({0.9F, 0.5F, 0.52F, 0.525F, 0.5F}), 5.0F);
  EXPECT_EQ(band.best, 1U);
  EXPECT_EQ(band.limit, (5.0F / 100.0F + 1.0F) * 0.5F);
  EXPECT_EQ(band.within, 3);  // 0.5, 0.52 and the second 0.5
  EXPECT_FALSE(band.logarithmic);
  EXPECT_EQ(band.wss.low, 0.5);
  EXPECT_EQ(band.wss.high, 0.9F);

  // A best of 0: the line lies on it and no fit is under it; the best
  // itself still counts.
  const auto zero = colplot::summarise_fits(fits_of({0.0F, 3.0F}), 10.0F);
  EXPECT_EQ(zero.within, 1);

  // Over 100 times the smallest positive: logarithmic, and 0 goes below.
  const auto wide = colplot::summarise_fits(fits_of({kNaN, 2.0F, 0.0F, 201.0F, kInf, -kInf}), std::nullopt);
  EXPECT_TRUE(wide.logarithmic);
  EXPECT_EQ(wide.best, 5U);
  EXPECT_FALSE(wide.limit);
  EXPECT_EQ(wide.places, (std::vector<FitPlace>{FitPlace::nan_top, FitPlace::on_scale, FitPlace::below_bottom,
                                                 FitPlace::on_scale, FitPlace::infinity_top, FitPlace::below_bottom}));
  EXPECT_EQ(wide.nan, 1);
  EXPECT_EQ(wide.infinity, 1);
  EXPECT_EQ(wide.below, 2);
  // Exactly 100 times: linear, and 0 is on the scale.
  const auto hundred = colplot::summarise_fits(fits_of({2.0F, 200.0F, 0.0F}), std::nullopt);
  EXPECT_FALSE(hundred.logarithmic);
  EXPECT_EQ(hundred.places[2], FitPlace::on_scale);
  // All NaN: no best, no band.
  const auto none = colplot::summarise_fits(fits_of({kNaN}), 5.0F);
  EXPECT_FALSE(none.best);
  EXPECT_FALSE(none.limit);
  EXPECT_TRUE(none.wss.empty());
}

}  // namespace
