// The file check of a program on textio (the driver): whether a name, its
// trailing blanks trimmed and its leading ones kept, names a file or folder
// that exists; a link counts by what it points to, so a dangling one does
// not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "script_run.hpp"

namespace {

using testsupport::write_file;

using FileExists = testsupport::ScriptTest;

TEST_F(FileExists, FollowsLinksAndTrimsTrailingBlanks) {
  write_file(dir / "run0001.DAT", "x");
  write_file(dir / " lead", "x");
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_symlink("nothing-there", dir / "dangling");
  std::filesystem::create_symlink("run0001.DAT", dir / "link");
  const auto r = run({"exists", "run0001.DAT" + std::string(21, ' '), "exists", " lead", "exists", "lead", "exists",
                      "    ", "exists", "sub", "exists", "dangling", "exists", "link", "exists", "run0002.DAT"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "T\nT\nF\nF\nT\nF\nT\nF\n");
}

}  // namespace
