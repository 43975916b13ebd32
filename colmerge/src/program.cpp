/*
 * Runs the three steps in order, each taking what the previous one settled.
 */
#include "colmerge/program.hpp"

#include "steps.hpp"

namespace colmerge {

void run() {
  const Series series = start_up();
  const CollectedSeries collected = collect_series(series);
  hand_off(series, collected);
}

}  // namespace colmerge
