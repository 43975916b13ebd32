// Reading an SVG chart back in the tests: the contents of its text
// elements, in document order.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> svg_texts(const std::string& svg) {
  std::vector<std::string> found;
  for (auto at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    const auto start = svg.find('>', at) + 1;
    found.push_back(svg.substr(start, svg.find("</text>", start) - start));
  }
  return found;
}

}  // namespace testsupport
