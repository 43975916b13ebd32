// Site: where in a program a statement stands, for the locus line of a fatal
// error. Taken at the call from __builtin_FILE()/__builtin_LINE() default
// arguments (clang 14 with this standard library has no source_location).
#pragma once

namespace textio {

struct Site {
  const char* file = nullptr;
  int line = 0;

  static constexpr Site here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return Site{file, line};
  }
};

}  // namespace textio
