// The text that marks a fit's parameter section: wsspick finds each fit of
// a report by it and begins the fit's excerpt with that line, and colplot
// finds the fits of the excerpt file by it.
#pragma once

#include <string_view>

namespace fitrules {

inline constexpr std::string_view kParameterSectionKey = "Model and Parameter Definition";

}  // namespace fitrules
