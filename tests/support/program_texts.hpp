// The fixed console texts of colmerge, wsspick and colplot that the end-to-end
// tests expect, byte for byte, in one place: banners, prompts and notes.
#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// colmerge
inline const std::string kColmergeBannerLine = "colmerge v1.0.1  merges a numbered series of .DAT files into one table";
// An empty line, the banner line and another empty line.
inline const std::string kColmergeBanner = "\n" + kColmergeBannerLine + "\n\n";
inline const std::string kColmergeNamePrompt = "Enter the first DAT file name ";
inline const std::string kCountPrompt = "Enter the number of DAT files ";
inline const std::string kCopyNote = "The txt file is for Excel(R) and the csv file is for Open Office\n";
inline std::string editor_prompt(std::string_view table) {
  return "Enter 1 to open " + std::string(table) + " in BBEdit ";
}

// wsspick
inline const std::string kWsspickBannerLine = "WSSPICK v1.03 - picks the best fit of a Fitrun report";
inline const std::string kWsspickBanner = "\n" + kWsspickBannerLine + "\n\n";
inline const std::string kWsspickNamePrompt = "Enter the OUT file name ";
inline const std::string kPercentPrompt = "Enter percent from Best WWW ";
inline const std::string kClosingPrompt = " Press return to finish";
// 9 blanks, "  n", 13 blanks, "WSS", 7 blanks, "Best WSS".
inline const std::string kColumnHeaderLine = "           n             WSS       Best WSS";

// colplot: its --version lines, which name the formats this build writes.
#if COLPLOT_PDF_PNG
inline const std::string kColplotVersion = "colplot 1.0\nCharts: SVG, PDF, PNG\n";
#else
inline const std::string kColplotVersion = "colplot 1.0\nCharts: SVG (built without librsvg: no PDF or PNG)\n";
#endif

}  // namespace testsupport
