// The last part of a path, after its last '/': how file names stand in
// diagnostics, never with the folders of the machine that built or ran the
// program. Async-signal-safe.
#pragma once

#include <string_view>

namespace textio::detail {

constexpr std::string_view base_name(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace textio::detail
