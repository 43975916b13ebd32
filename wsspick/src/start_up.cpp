#include "start_up.hpp"

#include <cstdint>

#include "cli/program_versions.hpp"
#include "files_and_units.hpp"
#include "textio/files.hpp"
#include "textio/records.hpp"
#include "textio/run.hpp"
#include "textio/units.hpp"

namespace wsspick {
namespace {

constexpr float kSmallestPercent = 0.001F;

// True when the name can be read as the report; otherwise says why not.
bool usable_report(const NameText& file) {
  if (!textio::file_exists(file)) {
    textio::write_layout(kConsoleOut, "(/,'This .OUT file (',a,') does not exist in this directory',/)",
                         file.trimmed());
    return false;
  }
  if (is_working_file(file)) {
    textio::write_layout(kConsoleOut, "(/,'This .OUT file (',a,') is one of the files wsspick writes',/)",
                         file.trimmed());
    return false;
  }
  return true;
}

// Argument 2 is taken as its first 32 characters and read as the console
// reply would be: only its first 14 characters count.
float percent_from_argument() {
  float percent = 0.0F;
  textio::read_argument_as_reply<32>(2, "(f14.0)", percent);
  return percent;
}

}  // namespace

StartUp start_up() {
  textio::write_layout(kConsoleOut, "(/,'WSSPICK v" WSSPICK_VERSION " - picks the best fit of a Fitrun report',/)");
  StartUp run;
  // Once a name has been refused, both name and percentage come from the console.
  std::int32_t arguments = textio::argument_count();
  bool name_from_argument = arguments > 0;
  for (;;) {
    if (name_from_argument) {
      textio::get_argument(1, run.given_name);
    } else {
      textio::write_layout(kConsoleOut, "('Enter the OUT file name ',$)");
      textio::read_record(kConsoleIn, "(a)", run.given_name);
    }
    run.report_file = report_file_name(run.given_name);
    if (usable_report(run.report_file)) break;
    arguments = 0;
    name_from_argument = false;
  }

  if (arguments >= 2) {
    run.percent = percent_from_argument();
  } else {
    textio::write_layout(kConsoleOut, "(/,'Enter percent from Best WWW ',$)");
    textio::read_record(kConsoleIn, "(f14.0)", run.percent);
  }
  if (run.percent <= 0.0F) run.percent = kSmallestPercent;

  textio::write_layout(kConsoleOut, "(9x,'  n',13x,'WSS',7x,'Best WSS')");
  return run;
}

}  // namespace wsspick
