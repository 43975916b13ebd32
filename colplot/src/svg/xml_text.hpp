// Text from outside (a file name) made safe for an SVG document.
#pragma once

#include <string>
#include <string_view>

namespace colplot {

// Appends bytes as XML character data or attribute text: &, <, >, " and '
// as entities; each maximal ill-formed UTF-8 sequence, each control
// character (U+0000 to U+001F, U+007F to U+009F) and each of U+FFFE and
// U+FFFF, which XML does not allow, as U+FFFD.
void append_xml_text(std::string& out, std::string_view bytes);

}  // namespace colplot
