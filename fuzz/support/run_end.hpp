// Runs a piece of a program with the test harness on and says how the run
// ended inside it: not at all, or with the RunEnded that unwound out of it.
#pragma once

#include <optional>
#include <utility>

#include "textio/harness.hpp"

namespace fuzz {

template <typename Body>
std::optional<textio::harness::RunEnded> run_end_of(Body&& body) {
  try {
    std::forward<Body>(body)();
  } catch (const textio::harness::RunEnded& ended) {
    return ended;
  }
  return std::nullopt;
}

}  // namespace fuzz
