// The failure of a statement whose values do not fit its layout. Literal
// layouts never get here: they are matched when the program is built.
#include "statement/layout_mismatch.hpp"

#include <string>

#include "textio/layout_at.hpp"

namespace textio::detail {

void layout_mismatch(const LayoutAt& at, const Unit* unit) {
  fail_run("Layout '" + std::string(at.layout().source()) + "' does not match its values", unit, at.site());
}

}  // namespace textio::detail
