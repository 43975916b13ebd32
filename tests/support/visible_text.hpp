// Field texts for test messages: control and non-ASCII bytes (a NUL inside a
// field, a tab) shown as \xHH so that a failing case names its field.
#pragma once

#include <string>
#include <string_view>

namespace testsupport {

std::string visible_text(std::string_view text);

}  // namespace testsupport
