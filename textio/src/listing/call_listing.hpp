// The call listings of a fatal report, behind one seam: the run's end and the
// fatal-signal report use only these. The build picks one form from
// listing/ (TEXTIO_CALL_LISTING): libdw, names and source lines from the
// program file; portable, names from backtrace() and dladdr(); none, where
// the system has no backtrace(). No other file of the library includes a
// header of the dynamic linker, of ELF or of the backtrace facility.
#pragma once

namespace textio::detail {

// Writes the listing of active calls to descriptor 2, after a fatal error or
// when memory has run out: no operator new.
void write_call_listing();

// Records, once at start-up, what the fatal-signal handler will need, so
// that the signal listing reads no file and allocates nothing. Not
// async-signal-safe.
void prepare_signal_listing();

// Writes the listing of a fatal signal's report to descriptor 2: every
// frame as its module's base name and an offset. Async-signal-safe; uses
// only what prepare_signal_listing() recorded.
void write_signal_listing();

}  // namespace textio::detail
