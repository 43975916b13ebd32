// wsspick's excerpt file (wsspickP.OUT): one header line for each fit,
//
//   <section text> (NNN) WSS =<the WSS in a 14-column G field>
//
// where the section text holds "Model and Parameter Definition" and may
// hold anything else, and the field may keep or lose its trailing blanks.
// A header is read from its end. The three characters in brackets are not
// read: they show *** past 999 fits, so a fit's number is its header's
// place in the file. Other lines are not read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace colplot {

struct FitHeader {
  enum class Kind { not_header, header, unreadable };
  Kind kind = Kind::not_header;
  float wss = 0.0F;
  std::string_view field;  // the WSS as written, without blanks
};

// A header's WSS: a general-form number, NaN, Infinity or -Infinity; any
// other text in the field (asterisks, blanks alone) is unreadable.
FitHeader read_fit_header(std::string_view line);

struct Fit {
  long number = 0;  // from 1, in file order
  long line = 0;
  float wss = 0.0F;
  std::string field;
};

// Every fit of the file. Fails the run naming the file, and the line for an
// unreadable WSS; a file without a header fails too.
std::vector<Fit> read_fits(int fd, const std::string& name);

}  // namespace colplot
