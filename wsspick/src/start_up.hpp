// The start of a run: banner, the report's name (argument 1 or the prompt,
// asked again until it names an existing file that is not one of wsspick's
// own), the percentage band (argument 2 or the prompt) and the column header.
#pragma once

#include "wsspick/report_name.hpp"

namespace wsspick {

struct StartUp {
  NameText given_name;   // as received, for the message of a report that is not a normal fit
  NameText report_file;  // the file to read
  float percent = 0.0F;  // the band above the best WSS; never 0 or below
};

StartUp start_up();

}  // namespace wsspick
