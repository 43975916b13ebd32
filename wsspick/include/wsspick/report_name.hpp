// From the name the user gives to the file that is read: the stem (the name
// up to its first ".") followed by ".OUT".
#pragma once

#include "textio/fixed_text.hpp"

namespace wsspick {

using NameText = textio::FixedText<32>;

// The stem is the text before the first "."; a name without "." or starting
// with "." keeps all of its trimmed text as the stem. The result is cut to
// 32 characters, so a long stem loses the end of ".OUT".
NameText report_file_name(const NameText& given);

}  // namespace wsspick
