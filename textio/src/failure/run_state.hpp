// The run's state: what the whole run shares, from its start to its end.
#pragma once

#include "textio/site.hpp"

namespace textio::detail {

struct RunState {
  int argc = 0;
  char** argv = nullptr;
  int ending_status = 0;          // raised to 2 by a failure while the units close at the end
  bool failure_reported = false;  // a fatal error has been written already
  bool harness = false;           // test harness hooks are on
  // Where the statement being carried out stands: the locus of an
  // operating-system failure met while it writes out pending output (none
  // while the units are closed at the end of the run).
  Site statement{};
};

inline RunState& run_state() {
  static constinit RunState state;
  return state;
}

}  // namespace textio::detail
