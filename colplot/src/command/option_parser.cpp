#include "command/option_parser.hpp"

#include <getopt.h>
#include <unistd.h>

namespace colplot {

void reset_option_parser() {
#if defined(__GLIBC__)
  // glibc starts over, initialisation included, when optind is 0.
  optind = 0;
#else
  // The BSDs and macOS: optreset starts over, from optind.
  optreset = 1;
  optind = 1;
#endif
  opterr = 0;  // colplot writes its own messages
}

}  // namespace colplot
