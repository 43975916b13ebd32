// colplot's --help text and --version lines.
#pragma once

#include <string>
#include <string_view>

namespace colplot {

extern const std::string_view kUsage;

// The version line, then the formats this build writes.
std::string version_text(bool pdf_and_png);

}  // namespace colplot
