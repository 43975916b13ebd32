// What the run's own code asks of the test harness's hooks
// (textio/harness.hpp); defined in run/harness.cpp.
#pragma once

#include <string>

namespace textio::detail {

// Keeps a shell command, in order, instead of running it.
void record_command(std::string command);

}  // namespace textio::detail
