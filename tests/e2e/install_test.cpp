// What `cmake --install` puts under a prefix: the three programs in bin/ and
// their manual pages in share/man/man1, nothing else; the bbedit stand-in
// only when INSTALL_BBEDIT_STANDIN is on. And the pages render without a
// single warning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "process.hpp"
#include "program_texts.hpp"
#include "required_tool.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;

const fs::path kSource = TEST_SOURCE_DIR;
const fs::path kBuild = TEST_BINARY_DIR;

RunResult run_tool(const std::string& tool, std::vector<std::string> args, int timeout_seconds = 30) {
  RunOptions options;
  options.args = std::move(args);
  options.timeout_seconds = timeout_seconds;
  return testsupport::run_process(tool, options);
}

// A variable of a build folder's cache ("" when it is not set there).
std::string cache_value(const fs::path& build, const std::string& name) {
  std::ifstream cache(build / "CMakeCache.txt");
  for (std::string line; std::getline(cache, line);) {
    if (line.rfind(name + ":", 0) != 0) continue;
    const auto equals = line.find('=');
    if (equals != std::string::npos) return line.substr(equals + 1);
  }
  return "";
}

// Every file and link below root, as paths relative to it.
std::set<std::string> files_below(const fs::path& root) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) found.insert(fs::relative(entry.path(), root).string());
  }
  return found;
}

bool executable(const fs::path& path) { return ::access(path.c_str(), X_OK) == 0; }

const std::vector<std::string> kPrograms = {"colmerge", "wsspick", "colplot"};

// The build tree the tests run from is installed as a user would install a
// release build: the programs are the ones built, the pages those of docs/.
TEST(Install, PutsTheProgramsAndTheirPagesUnderThePrefixAndNothingElse) {
  NEED_TOOL(cmake, "cmake");
  TempDir prefix;

  const RunResult install = run_tool(cmake, {"--install", kBuild.string(), "--prefix", prefix.path().string()});

  ASSERT_EQ(install.exit_code, 0) << install.out << install.err;
  std::set<std::string> expected;
  for (const std::string& program : kPrograms) {
    expected.insert("bin/" + program);
    expected.insert("share/man/man1/" + program + ".1");
  }
  const bool standin = cache_value(kBuild, "INSTALL_BBEDIT_STANDIN") == "ON";
  if (standin) expected.insert("bin/bbedit");
  EXPECT_EQ(files_below(prefix.path()), expected);

  const std::vector<std::pair<std::string, std::string>> versions = {
      {"colmerge", "colmerge 1.0.1\n"}, {"wsspick", "wsspick 1.03\n"}, {"colplot", testsupport::kColplotVersion}};
  for (const auto& [program, version] : versions) {
    SCOPED_TRACE(program);
    const fs::path installed = prefix / ("bin/" + program);
    ASSERT_TRUE(executable(installed));
    EXPECT_EQ(run_tool(installed.string(), {"--version"}).out, version);
    EXPECT_EQ(read_file(prefix / ("share/man/man1/" + program + ".1")), read_file(kSource / "docs" / (program + ".1")));
  }
}

// The stand-in is a component of its own, so a freshly configured tree can
// install it alone without building anything: with the option on it is
// bin/bbedit, executable and the same as tools/bbedit; off, nothing.
TEST(Install, BbeditStandInOnlyOnRequest) {
  NEED_TOOL(cmake, "cmake");
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "INSTALL_BBEDIT_STANDIN=ON" : "default");
    TempDir build;
    TempDir prefix;
    std::vector<std::string> configure = {"-S",
                                          kSource.string(),
                                          "-B",
                                          build.path().string(),
                                          "-G",
                                          cache_value(kBuild, "CMAKE_GENERATOR"),
                                          "-DCMAKE_CXX_COMPILER=" + cache_value(kBuild, "CMAKE_CXX_COMPILER"),
                                          "-DTEXTIO_BUILD_TESTS=OFF"};
    if (on) configure.push_back("-DINSTALL_BBEDIT_STANDIN=ON");

    const RunResult configured = run_tool(cmake, configure, 50);
    ASSERT_EQ(configured.exit_code, 0) << configured.out << configured.err;
    const RunResult install = run_tool(cmake, {"--install", build.path().string(), "--component", "bbedit_standin",
                                               "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exit_code, 0) << install.out << install.err;

    if (on) {
      EXPECT_EQ(files_below(prefix.path()), std::set<std::string>{"bin/bbedit"});
      EXPECT_TRUE(executable(prefix / "bin/bbedit"));
      EXPECT_EQ(read_file(prefix / "bin/bbedit"), read_file(kSource / "tools/bbedit"));
    } else {
      EXPECT_TRUE(files_below(prefix.path()).empty());
    }
  }
}

// Every page of docs/ (the stand-in's goes into its package only) and the
// headings it must have.
const std::vector<const char*> kProgramHeadings = {"NAME",     "SYNOPSIS",    "DESCRIPTION",
                                                   "EXAMPLES", "EXIT STATUS", "FILES"};
const std::vector<std::pair<std::string, std::vector<const char*>>> kPages = {
    {"colmerge", kProgramHeadings},
    {"wsspick", kProgramHeadings},
    {"colplot", kProgramHeadings},
    {"bbedit", {"NAME", "SYNOPSIS", "DESCRIPTION", "ENVIRONMENT", "EXIT STATUS", "EXAMPLES"}}};

// Both renderers exit 0 even when they warn, so standard error is what tells.
TEST(ManualPages, RenderWithNothingOnStandardError) {
  NEED_TOOL(groff, "groff");
  NEED_TOOL(man, "man");
  for (const auto& [name, headings] : kPages) {
    SCOPED_TRACE(name);
    const std::string page = (kSource / "docs" / (name + ".1")).string();

    const RunResult typeset = run_tool(groff, {"-ww", "-man", "-Tutf8", page});
    EXPECT_EQ(typeset.exit_code, 0);
    EXPECT_EQ(typeset.err, "");
    EXPECT_FALSE(typeset.out.empty());

    const RunResult shown = run_tool(man, {"--warnings", "-l", page});
    EXPECT_EQ(shown.exit_code, 0);
    EXPECT_EQ(shown.err, "");
    for (const char* heading : headings) {
      EXPECT_NE(shown.out.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
    }
  }
}

}  // namespace
