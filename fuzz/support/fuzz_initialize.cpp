// libFuzzer's start-up hook, the same for every target (built into each, as
// libFuzzer only looks it up weakly): the test harness on, so that ending
// the run unwinds back to the target and shell commands are only recorded,
// and console output discarded.
#include "console_feed.hpp"
#include "textio/harness.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  textio::harness::enable();
  fuzz::discard_console_output();
  return 0;
}
