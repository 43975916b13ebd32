// The body of wsspick: start-up, the scan of the report and the summary, in
// that order.
#pragma once

namespace wsspick {

void run();

}  // namespace wsspick
