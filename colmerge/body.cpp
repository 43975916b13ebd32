/*
 * Runs the steps in order on one shared Fields: start-up, series collection, hand-off.
 */
#include "colmerge/body.hpp"

#include "fields.hpp"

namespace colmerge {

void run() {
  Fields f;
  start_up(f);
  collect_series(f);
  hand_off(f);
}

}  // namespace colmerge
