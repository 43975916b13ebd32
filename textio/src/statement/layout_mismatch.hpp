// The failure of a statement whose values do not fit its layout.
#pragma once

#include "textio/layout_at.hpp"
#include "unit/unit.hpp"

namespace textio::detail {

// A statement whose values (or destinations) do not fit its layout, parsed at
// run time: fails the run with "Layout '<its text>' does not match its
// values". unit is the statement's unit, if any.
[[noreturn]] void layout_mismatch(const LayoutAt& at, const Unit* unit);

}  // namespace textio::detail
