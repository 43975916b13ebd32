// Where data came from: the file and the line of the record a field was
// taken from, so that a field that cannot be converted is reported with
// them. An empty source names neither.
#pragma once

#include <cstdint>
#include <string_view>

namespace textio {

struct DataSource {
  std::string_view file{};
  std::int64_t line = 0;  // 0: no line named
};

}  // namespace textio
