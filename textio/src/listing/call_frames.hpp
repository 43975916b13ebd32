// What the listings after a fatal error share: how many frames they look at
// and list, and where a listing starts among the frames backtrace() gives:
// the frames of the listing function itself and of anything wrapped around
// backtrace() (a sanitizer's interceptor) are left out.
#pragma once

namespace textio::detail {

constexpr int kMostListed = 20;
constexpr int kMostFrames = 256;

// The index of the frame returning to caller, the listing function's
// __builtin_return_address(0); 1 when it is not among them.
inline int caller_frame(void* const* frames, int depth, const void* caller) {
  for (int i = 0; i < depth; ++i) {
    if (frames[i] == caller) return i;
  }
  return 1;
}

}  // namespace textio::detail
