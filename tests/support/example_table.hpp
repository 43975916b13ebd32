// The demo's table in a test's folder: colmerge merges the example series
// of examples/ there, as the demo does, and leaves All_<stem>.txt.
#pragma once

#include <filesystem>
#include <string>

#include "process.hpp"

namespace testsupport {

struct ExampleTable {
  std::string name;  // All_<stem>.txt; empty when the merge failed
  int series = 0;
  std::string error;  // why it failed
};

inline ExampleTable merge_examples(const std::filesystem::path& dir) {
  ExampleTable table;
  std::string first;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TEST_SOURCE_DIR) / "examples")) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 8 && name.ends_with(".DAT")) {
      std::filesystem::copy_file(entry.path(), dir / name);
      ++table.series;
      if (name.ends_with("0001.DAT")) first = name;
    }
  }
  if (first.empty()) {
    table.error = "no series starting at 0001 in examples/";
    return table;
  }
  RunOptions merge;
  merge.args = {first, std::to_string(table.series)};
  merge.input = "0\n";
  merge.cwd = dir;
  const RunResult merged = run_process(PROGRAM_colmerge, merge);
  if (merged.exit_code != 0) {
    table.error = merged.err;
    return table;
  }
  table.name = "All_" + first.substr(0, first.size() - 8) + ".txt";
  return table;
}

}  // namespace testsupport
