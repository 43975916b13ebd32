// The ten fatal signals and the words their report gives after "Program
// received signal ", as the tests expect them.
#pragma once

#include <csignal>
#include <string>

namespace testsupport {

struct FatalSignalReport {
  int number;
  std::string report;  // name and description, ending in "."
};

inline const FatalSignalReport kFatalSignalReports[] = {
    {SIGQUIT, "SIGQUIT: Terminal quit signal."},
    {SIGILL, "SIGILL: Illegal instruction."},
    {SIGTRAP, "SIGTRAP: Trace/breakpoint trap."},
    {SIGABRT, "SIGABRT: Process abort signal."},
    {SIGFPE, "SIGFPE: Floating-point exception - erroneous arithmetic operation."},
    {SIGBUS, "SIGBUS: Access to an undefined portion of a memory object."},
    {SIGSEGV, "SIGSEGV: Segmentation fault - invalid memory reference."},
    {SIGSYS, "SIGSYS: Bad system call."},
    {SIGXCPU, "SIGXCPU: CPU time limit exceeded."},
    {SIGXFSZ, "SIGXFSZ: File size limit exceeded."},
};

}  // namespace testsupport
