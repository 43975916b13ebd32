// Outside tools a test needs (a renderer, a checker, cmake): found on PATH.
// With CI=true a missing tool fails the test; elsewhere it skips it.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// True when the environment says the tests run in CI (CI=true).
bool in_ci();

// The tool's path on PATH, or "" when it is not installed.
std::string find_tool(const std::string& name);

}  // namespace testsupport

// Declares var as the tool's path, or leaves the test: failed in CI, skipped
// elsewhere.
#define NEED_TOOL(var, name)                                           \
  const std::string var = testsupport::find_tool(name);                \
  if ((var).empty()) {                                                 \
    if (testsupport::in_ci()) FAIL() << (name) << " is not installed"; \
    GTEST_SKIP() << (name) << " is not installed";                     \
  }
