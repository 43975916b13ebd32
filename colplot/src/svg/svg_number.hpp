// Numbers in SVG attributes: fixed point, at most two decimals, no trailing
// zeros, never "-0".
#pragma once

#include <string>

namespace colplot {

void append_number(std::string& out, double value);

}  // namespace colplot
