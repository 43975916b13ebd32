// The sweep of lock files that no run holds: those of runs killed before
// their end, often in folders that are gone by now.
#pragma once

namespace textio::detail {

// Removes every lock file of the lock folder that no run holds, each only
// while holding its lock and while its name is still that file's, so that a
// lock file another run has just made and locked stays. A run that opened a
// file this removes, and had not yet locked it, finds its name gone after
// locking and opens it again. A sweep holds the lock folder's own lock while
// it runs, and a run that finds a lock file held waits for a sweep to end
// before it says that it waits (see take_lock). It never waits itself: when
// another sweep runs, or a run is looking, it sweeps nothing.
void sweep_unheld_lock_files(int folder);

}  // namespace textio::detail
