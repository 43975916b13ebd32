// The one way a colplot run fails: a message that names what went wrong
// (the file, and the line for a table it cannot read). main prints it after
// "colplot: " and ends with status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace colplot {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

// The text of errno value err, as the C library gives it.
std::string system_reason(int err);

}  // namespace colplot
