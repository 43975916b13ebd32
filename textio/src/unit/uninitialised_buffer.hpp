// A character buffer left uninitialised, as std::make_unique_for_overwrite
// makes one (which libc++ gains only in version 16): every byte is written
// before it is read, so zeroing the buffer would only cost a pass over it.
#pragma once

#include <cstddef>
#include <memory>

namespace textio::detail {

inline std::unique_ptr<char[]> uninitialised_buffer(std::size_t size) {
  return std::unique_ptr<char[]>(new char[size]);
}

}  // namespace textio::detail
