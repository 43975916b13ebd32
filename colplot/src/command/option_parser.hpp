// The seam around the C library's getopt_long, whose state is global: a
// second parse in one process must reset it first, and the reset differs
// between glibc and the BSDs (macOS included).
#pragma once

namespace colplot {

void reset_option_parser();

}  // namespace colplot
