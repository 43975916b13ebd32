/*
 * Gives the system's text for an errno value, for messages.
 */
#include "colplot/failure.hpp"

#include <cstring>

namespace colplot {

std::string system_reason(int err) { return std::strerror(err); }

}  // namespace colplot
