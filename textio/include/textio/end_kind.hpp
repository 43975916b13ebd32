// The kinds of end a run has.
#pragma once

namespace textio::detail {

// failed: the fatal input/output error; stopped: the orderly stop after one
// of the program's own messages; out_of_memory: exhausted memory; normal:
// the program's body returned.
enum class EndKind { failed, stopped, out_of_memory, normal };

}  // namespace textio::detail
