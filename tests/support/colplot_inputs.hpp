// colplot's inputs made in the tests: tables cell by cell as colmerge
// writes them, and wsspick's excerpt files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "colplot_support.hpp"
#include "process.hpp"

namespace testsupport {

// The general-form field of 4 significant digits for 1.000 to 9.999, given
// in thousandths: five blanks, d.ddd, four blanks.
inline std::string thousandths_field(int thousandths) {
  const std::string digits = std::to_string(thousandths);
  return "     " + digits.substr(0, 1) + "." + digits.substr(1) + "    ";
}

// series rows of points values each; every value between 1 and 9.999.
inline std::string made_table(int series, int points) {
  std::string text = "X Values >";
  for (int p = 0; p < points; ++p) text += "\t" + thousandths_field(1000 + p * 8999 / points);
  text += "\t      Xmax\t      Ymax\n";
  for (int s = 1; s <= series; ++s) {
    const std::string number = std::to_string(10000 + s).substr(1);
    text += "made" + number + "  ";
    for (int p = 0; p < points; ++p) text += "\t" + thousandths_field(1000 + (s * 37 + p * 131) % 9000);
    text += "\t" + thousandths_field(1000) + "\t" + thousandths_field(9999) + "\n";
  }
  const char* labels[] = {"Average   ", "Std Dev   ", "CV %      "};
  for (const char* label : labels) {
    text += std::string(label) + "\t";
    for (int p = 0; p < points + 2; ++p) text += thousandths_field(1000 + p % 2 * 500) + "\t";
    text += "\n";
  }
  return text;
}

// A general-form field of colmerge for a one-digit whole number.
inline std::string whole_field(int n) { return "     " + std::to_string(n) + ".000    "; }

// A table of two runs over X 0 to 4: one run at low, one at high, the
// Average halfway and the Std Dev half the difference at every X.
inline std::string flat_table(const std::string& label, int low, int high) {
  std::string text = "X Values >";
  for (int x = 0; x <= 4; ++x) text += "\t" + whole_field(x);
  text += "\t      Xmax\t      Ymax\n";
  for (int run = 1; run <= 2; ++run) {
    text += label + "000" + std::to_string(run) + std::string(6 - label.size(), ' ');
    for (int x = 0; x <= 4; ++x) text += "\t" + whole_field(run == 1 ? low : high);
    text += "\t" + whole_field(4) + "\t" + whole_field(high) + "\n";
  }
  const int mean = (low + high) / 2;
  const int spread = (high - low) / 2;
  for (const auto& [name, value] :
       {std::pair<std::string, int>{"Average   ", mean}, {"Std Dev   ", spread}, {"CV %      ", 1}}) {
    text += name + "\t";
    for (int p = 0; p < 7; ++p) text += whole_field(value) + "\t";
    text += "\n";
  }
  return text;
}

// Two conditions: ctrl with runs at 2 and 4 (Average 3), drug with runs at
// 4 and 6 (Average 5), over X 0 to 4.
struct TwoConditions {
  TempDir dir;
  TwoConditions() {
    write_file(dir / "All_ctrl.txt", flat_table("ctrl", 2, 4));
    write_file(dir / "All_drug.txt", flat_table("drug", 4, 6));
  }
  RunResult chart(const std::string& name, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"All_ctrl.txt",    "All_drug.txt", "-o",         name,       "--title",
                                     "Binding at 37 C", "--xlabel",     "time (min)", "--ylabel", "bound (fmol)"};
    args.insert(args.end(), more.begin(), more.end());
    return colplot(dir.path(), args);
  }
};

// wsspick's excerpt file: one header a fit, with the excerpt lines between.
inline std::string excerpts(const std::vector<std::string>& fields) {
  std::string text;
  int n = 1;
  for (const std::string& wss : fields) {
    const std::string number = std::to_string(1000 + n++).substr(1);
    text += " Model and Parameter Definition (" + number + ") WSS =" + wss + "\n";
    text += " ------------------------------       \n";
    text += "  Bmax (fmol/mg)    1245.30      38.21\n";
  }
  return text;
}

inline const std::vector<std::string> kFits = {"  0.842150    ", "  0.318770    ", "   12.4410    ", "  0.325000    "};

}  // namespace testsupport
