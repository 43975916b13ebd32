// The fatal-signal report: the signal's name and description and a call
// listing on standard error, then the signal's default action.
#pragma once

namespace textio::detail {

// Installs the report: its own stack and the handlers of the ten reported
// signals. The signal listing must have been prepared first.
void install_fatal_signal_report();

}  // namespace textio::detail
