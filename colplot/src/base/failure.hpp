// The one way a colplot run fails: a message that names what went wrong
// (the file, and the line for a table it cannot read). main prints it after
// "colplot: " and ends with status 2. Its texts are built in failure_text.hpp.
#pragma once

#include <stdexcept>
#include <string>

namespace colplot {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace colplot
