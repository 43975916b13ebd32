// Taking apart the call listing at the end of a fatal report on standard
// error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The form of call listing this build writes: "libdw", "portable" or "none".
inline constexpr std::string_view kListingForm = CALL_LISTING_FORM;

// The lines after the first heading in err, without their line feeds; none
// when the heading is missing.
std::vector<std::string> listing_lines(const std::string& err, const std::string& heading);

// Whether text names a file by its absolute path: a '/' at the start of a
// line or after a blank, '(', '[', '=' or a quote.
bool holds_absolute_path(const std::string& text);

}  // namespace testsupport
