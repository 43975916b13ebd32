// Text widths of a physical chart, from one table built in, the same in
// every build: the SVG names the generic sans-serif font, and the layout
// must not depend on the fonts a machine has.
#pragma once

#include <string_view>

namespace colplot {

// The width of text in em (multiply by the font size): each printable
// ASCII character its advance width, any other character (a UTF-8
// sequence) the widest; all a tenth wider for substitute fonts.
double sans_text_width(std::string_view text, bool bold);

}  // namespace colplot
