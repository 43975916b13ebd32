// Where a call listing starts among the frames backtrace() gives: the frames
// of the listing function itself and of anything wrapped around backtrace()
// (a sanitizer's interceptor) are left out.
#pragma once

namespace textio::detail {

// The index of the frame returning to caller, the listing function's
// __builtin_return_address(0); 1 when it is not among them.
inline int caller_frame(void* const* frames, int depth, const void* caller) {
  for (int i = 0; i < depth; ++i) {
    if (frames[i] == caller) return i;
  }
  return 1;
}

}  // namespace textio::detail
