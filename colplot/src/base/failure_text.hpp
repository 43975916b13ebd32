// The texts of colplot's failures, each form built in one place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/failure.hpp"

namespace colplot {

// "NAME: line N: WHAT": what is wrong at a line of a file.
Failure line_failure(std::string_view name, long line, std::string_view what);

// "NAME: cannot VERB: REASON": what could not be done with a file, and why.
Failure cannot(std::string_view name, std::string_view verb, std::string_view reason);

// The text of errno value err, as the C library gives it.
std::string system_reason(int err);

// A piece of a file as a message quotes it: in single quotes, control
// bytes as "?", and cut after its first longest bytes, with "..." after
// them, when it is longer.
std::string shown(std::string_view text, std::size_t longest = std::string_view::npos);

}  // namespace colplot
