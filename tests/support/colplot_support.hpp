// colplot run as the end-to-end tests run it, what a run leaves in a
// folder, and its SVG read back.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "process.hpp"
#include "required_tool.hpp"
#include "svg_texts.hpp"

namespace testsupport {

// The tables colplot's tests read, as files.
inline const std::filesystem::path kColplotFixtures = std::filesystem::path(TEST_FIXTURES_DIR) / "colplot";

// program (colplot, or a build of it) run in cwd; 40 seconds at most, for
// the charts of the largest tables and of PDF and PNG.
inline RunResult run_colplot(const std::string& program, const std::filesystem::path& cwd,
                             std::vector<std::string> args) {
  RunOptions options;
  options.args = std::move(args);
  options.cwd = cwd;
  options.timeout_seconds = 40;
  return run_process(program, options);
}

inline RunResult colplot(const std::filesystem::path& cwd, std::vector<std::string> args) {
  return run_colplot(PROGRAM_colplot, cwd, std::move(args));
}

// Every name under folder, relative to it, those in its subfolders included.
inline std::set<std::string> files_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  }
  return names;
}

// Whether one of the SVG's text elements holds exactly words.
inline bool has_text(const std::string& svg, const std::string& words) {
  for (const std::string& t : svg_texts(svg)) {
    if (t == words) return true;
  }
  return false;
}

// The SVG passes xmllint and rsvg-convert renders it (as svg + ".png"), each
// without a word on standard error.
inline void expect_well_formed_and_rendered(const std::filesystem::path& svg) {
  NEED_TOOL(xmllint, "xmllint");
  NEED_TOOL(rsvg, "rsvg-convert");
  RunOptions lint;
  lint.args = {"--noout", svg.string()};
  const RunResult linted = run_process(xmllint, lint);
  EXPECT_EQ(linted.exit_code, 0) << svg << ": " << linted.err;
  EXPECT_EQ(linted.err, "") << svg;
  RunOptions render;
  render.args = {svg.string(), "-o", (svg.string() + ".png")};
  const RunResult rendered = run_process(rsvg, render);
  EXPECT_EQ(rendered.exit_code, 0) << svg << ": " << rendered.err;
  EXPECT_EQ(rendered.err, "") << svg;
  EXPECT_EQ(read_file(svg.string() + ".png").substr(0, 8), "\x89PNG\r\n\x1a\n") << svg;
}

}  // namespace testsupport
