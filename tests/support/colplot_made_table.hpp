// A table as colmerge writes it, made in a test from the rows that matter
// to a chart: the X values, each run's label and Y values, the Average and
// the Std Dev. The Xmax and Ymax cells and the CV % row are there in form
// only. Cells are decimals as given, after three blanks.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct MadeRun {
  std::string label;  // padded to 10 characters
  std::vector<std::string> y;
};

inline std::string made_table_text(const std::vector<std::string>& x, const std::vector<MadeRun>& runs,
                                   const std::vector<std::string>& average, const std::vector<std::string>& std_dev) {
  std::string text = "X Values >";
  for (const std::string& value : x) text += "\t   " + value;
  text += "\t      Xmax\t      Ymax\n";
  for (const MadeRun& run : runs) {
    text += run.label + std::string(10 - run.label.size(), ' ');
    for (const std::string& value : run.y) text += "\t   " + value;
    text += "\t   0\t   0\n";
  }
  const std::vector<std::string> cv(x.size(), "0");
  for (const auto& [label, cells] :
       {std::pair{"Average   ", &average}, {"Std Dev   ", &std_dev}, {"CV %      ", &cv}}) {
    text += std::string(label) + "\t";
    for (const std::string& value : *cells) text += "   " + value + "\t";
    text += "   0\t   0\t\n";
  }
  return text;
}

}  // namespace testsupport
