// wsspick's band count on the rows colplot's fit summary is run on too: its
// scan starts from the starting best WSS, and the count starts from the best
// the scan keeps. The rule itself is tested on fitrules alone
// (fitrules_wss_band_test.cpp).
#include <gtest/gtest.h>

#include "fit_band_rows.hpp"
#include "fitrules/wss_band.hpp"
#include "wsspick/report_scan.hpp"

namespace {

TEST(WsspickBandCount, SameRowsAsColplot) {
  EXPECT_EQ(wsspick::ScanState{}.best_wss, 1E30F);
  for (const testsupport::FitBandRow& row : testsupport::fit_band_rows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fitrules::count_within_band(row.wss, row.best_wss, row.percent), row.count);
    if (row.best) {
      EXPECT_EQ(row.wss[*row.best], row.best_wss);
    }
  }
}

}  // namespace
