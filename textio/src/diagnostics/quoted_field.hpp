// The locus line's picture of a field that could not be converted.
#pragma once

#include <string>
#include <string_view>

namespace textio::detail {

// Its first 40 bytes, with backslash, quote, control bytes and bytes that are
// not valid UTF-8 shown as \xNN, and "..." when the field was longer.
std::string quoted_field(std::string_view field);

}  // namespace textio::detail
