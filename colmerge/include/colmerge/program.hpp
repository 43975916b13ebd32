// The colmerge program: its body, start-up and series naming, the series
// table, the summary rows and the hand-off to the shell and the editor.
#pragma once

namespace colmerge {

// Runs the whole program on the console units and the current directory.
// It returns at the normal end; the orderly stops and the fatal errors end
// the process from inside textio.
void run();

}  // namespace colmerge
