// Writing diagnostics straight to descriptor 2.
#include "diagnostics/write_stderr.hpp"

namespace textio::detail {

void write_stderr(std::string_view text) {
  write_due_for_stderr();
  write_fully(2, text.data(), text.size());  // a failure has nowhere left to be reported
}

}  // namespace textio::detail
