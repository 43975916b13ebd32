// The ways a colplot run fails, each a message that names what went wrong
// (the file, and the line for a table it cannot read). The run
// (run_program.hpp) prints it after "colplot: " and ends with status 2; a
// usage error gets a pointer to --help after it. Their texts are built in
// failure_text.hpp and usage_text.hpp, and nowhere else.
#pragma once

#include <stdexcept>
#include <string>

namespace colplot {

// An input that cannot be read or a chart that cannot be written.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

// What the user asked for makes no sense: an option, its value, or an
// option that does not fit the inputs (known only once they are read).
class UsageError : public Failure {
 public:
  using Failure::Failure;
};

}  // namespace colplot
