// The programs' Debian package, installed and used the way a user would.
// With CI=true and root it is installed with `apt-get install ./<file>.deb`
// and used from /usr/bin, then purged; elsewhere it is unpacked with
// `dpkg-deb -x` into a scratch folder and used from there. The installed
// programs must write the same table and chart as the build tree's programs
// they were packed from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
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
const std::string kVersion = PACKAGE_VERSION;

// One package as the configure step recorded it.
struct Package {
  std::string name;
  fs::path deb;
};
const Package kPrograms{PACKAGE_NAME, PACKAGE_DEB};
const Package kStandIn{PACKAGE_BBEDIT_NAME, PACKAGE_BBEDIT_DEB};

RunResult run_tool(const std::string& tool, std::vector<std::string> args, int timeout_seconds = 30,
                   const fs::path& cwd = {}) {
  RunOptions options;
  options.args = std::move(args);
  options.timeout_seconds = timeout_seconds;
  options.cwd = cwd;
  options.set_env = {{"DEBIAN_FRONTEND", "noninteractive"}};
  return testsupport::run_process(tool, options);
}

// Every file and link below root with its permission bits (in octal), as
// paths relative to it.
using Files = std::map<std::string, std::string>;
Files files_below(const fs::path& root) {
  Files found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory()) continue;
    const auto bits = static_cast<unsigned>(entry.symlink_status().permissions() & fs::perms::mask);
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", bits);
    found[fs::relative(entry.path(), root).string()] = octal;
  }
  return found;
}

Files expected_files(const Package& package, const std::vector<std::string>& programs,
                     const std::vector<std::string>& pages, bool override_file) {
  const std::string kExecutable = "0755";
  const std::string kData = "0644";
  Files files;
  for (const std::string& program : programs) files["usr/bin/" + program] = kExecutable;
  for (const std::string& page : pages) files["usr/share/man/man1/" + page + ".1.gz"] = kData;
  files["usr/share/doc/" + package.name + "/copyright"] = kData;
  files["usr/share/doc/" + package.name + "/changelog.Debian.gz"] = kData;
  if (override_file) files["usr/share/lintian/overrides/" + package.name] = kData;
  return files;
}

// A gzip file made with -9n: no name and no time stamp in its header, and
// the best compression; its content as gzip -dc gives it.
std::string gunzip_checked(const std::string& gzip, const fs::path& file) {
  const std::string bytes = read_file(file);
  EXPECT_GE(bytes.size(), 10U) << file;
  if (bytes.size() < 10) return "";
  EXPECT_EQ(bytes[3], '\0') << file << ": a name or other extra field in the header";
  EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << file << ": a time stamp in the header";
  EXPECT_EQ(bytes[8], '\2') << file << ": not the best compression";
  const RunResult unpacked = run_tool(gzip, {"-dc", file.string()});
  EXPECT_EQ(unpacked.exit_code, 0) << unpacked.err;
  return unpacked.out;
}

// What a package holds, unpacked into a scratch folder: its files, owners,
// manual pages, changelog and copyright.
void check_content(const Package& package, const fs::path& root, const std::string& dpkg_deb, const std::string& gzip,
                   const Files& expected, const std::vector<std::string>& pages) {
  SCOPED_TRACE(package.name);
  EXPECT_EQ(files_below(root), expected);

  // Every entry of the archive is owned by root.
  const RunResult listing = run_tool(dpkg_deb, {"--contents", package.deb.string()});
  ASSERT_EQ(listing.exit_code, 0) << listing.err;
  std::size_t start = 0;
  while (start < listing.out.size()) {
    const std::size_t end = listing.out.find('\n', start);
    const std::string line = listing.out.substr(start, end - start);
    EXPECT_NE(line.find(" root/root "), std::string::npos) << line;
    if (end == std::string::npos) break;
    start = end + 1;
  }

  for (const std::string& page : pages) {
    EXPECT_EQ(gunzip_checked(gzip, root / ("usr/share/man/man1/" + page + ".1.gz")),
              read_file(kSource / "docs" / (page + ".1")))
        << page;
  }
  const fs::path doc = root / "usr/share/doc" / package.name;
  const std::string changelog = gunzip_checked(gzip, doc / "changelog.Debian.gz");
  EXPECT_EQ(changelog.substr(0, changelog.find('\n')), package.name + " (" + kVersion + ") unstable; urgency=medium");
  const std::string copyright = read_file(doc / "copyright");
  EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0U);
  EXPECT_NE(copyright.find("\nCopyright: 2026 The colmerge developers\nLicense: MIT\n"), std::string::npos);
}

std::string control_field(const std::string& dpkg_deb, const Package& package, const std::string& field) {
  const RunResult shown = run_tool(dpkg_deb, {"--field", package.deb.string(), field});
  EXPECT_EQ(shown.exit_code, 0) << shown.err;
  return shown.out;
}

// The control fields: the stand-in needs the programs of this version;
// the programs need the libraries the build links, each with the lowest
// version that dpkg-shlibdeps found.
void check_control_fields(const std::string& dpkg_deb, const std::string& readelf) {
  EXPECT_EQ(control_field(dpkg_deb, kStandIn, "Depends"), kPrograms.name + " (= " + kVersion + ")\n");
  EXPECT_EQ(control_field(dpkg_deb, kPrograms, "Section"), "science\n");
  EXPECT_EQ(control_field(dpkg_deb, kPrograms, "Version"), kVersion + "\n");
  const std::string depends = control_field(dpkg_deb, kPrograms, "Depends");
  const std::vector<std::pair<std::string, std::string>> libraries = {{"libdw.so.1", "libdw1 (>= "},
                                                                      {"libstdc++.so.6", "libstdc++6 (>= "},
                                                                      {"libc.so.6", "libc6 (>= "},
                                                                      {"librsvg-2.so.2", "librsvg2-2 (>= "},
                                                                      {"libcairo.so.2", "libcairo2 (>= "}};
  for (const char* program : {PROGRAM_colmerge, PROGRAM_colplot}) {
    const RunResult needed = run_tool(readelf, {"--dynamic", program});
    ASSERT_EQ(needed.exit_code, 0) << needed.err;
    for (const auto& [library, dependency] : libraries) {
      if (needed.out.find("[" + library + "]") == std::string::npos) continue;
      EXPECT_NE(depends.find(dependency), std::string::npos) << library << " is not in Depends: " << depends;
    }
  }
  // colplot of the package writes PDF and PNG: librsvg is in it.
  EXPECT_NE(depends.find("librsvg2-2 (>= "), std::string::npos) << depends;
}

// Each program in bin tells its version.
void check_versions(const fs::path& bin) {
  const std::vector<std::pair<std::string, std::string>> versions = {
      {"colmerge", "colmerge 1.0.1\n"}, {"wsspick", "wsspick 1.03\n"}, {"colplot", testsupport::kColplotVersion}};
  for (const auto& [program, version] : versions) {
    const RunResult shown = run_tool((bin / program).string(), {"--version"});
    EXPECT_EQ(shown.exit_code, 0) << program;
    EXPECT_EQ(shown.out, version);
  }
}

// The same replies, read from a file, on two copies of examples/: one for
// the package's programs in bin, one for the build tree's; the same files.
void check_same_as_build(const fs::path& bin) {
  TempDir work;
  testsupport::write_file(work / "replies", "peak0001.DAT\n4\n0\n");
  const std::vector<std::pair<std::string, std::pair<fs::path, fs::path>>> runs = {
      {"package", {bin / "colmerge", bin / "colplot"}}, {"build", {PROGRAM_colmerge, PROGRAM_colplot}}};
  for (const auto& [where, tools] : runs) {
    SCOPED_TRACE(where);
    const fs::path folder = work / where;
    fs::copy(kSource / "examples", folder, fs::copy_options::recursive);
    const RunResult merged = run_tool("/bin/sh", {"-c", "exec \"$0\" < ../replies", tools.first.string()}, 30, folder);
    EXPECT_EQ(merged.exit_code, 0) << merged.out << merged.err;
    // The chart beside the table, then the same chart as PDF and PNG.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"All_peak.txt"},
                                                 {"All_peak.txt", "-o", "All_peak.pdf"},
                                                 {"All_peak.txt", "-o", "All_peak.png"}}) {
      const RunResult plotted = run_tool(tools.second.string(), args, 30, folder);
      EXPECT_EQ(plotted.exit_code, 0) << args.back() << ": " << plotted.out << plotted.err;
    }
  }
  for (const char* file : {"All_peak.txt", "All_peak.csv", "All_peak.svg", "All_peak.pdf", "All_peak.png"}) {
    ASSERT_TRUE(fs::exists(work / "build" / file)) << file;
    EXPECT_EQ(read_file(work / "package" / file), read_file(work / "build" / file)) << file;
  }
}

class InstalledPackage : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!installed_) return;
    // Purged even after a failure, and nothing of it is left behind.
    const RunResult purged = run_tool(apt_get_, {"purge", "-y", kPrograms.name}, 300);
    EXPECT_EQ(purged.exit_code, 0) << purged.out << purged.err;
    const RunResult status = run_tool(dpkg_query_, {"--show", "--showformat=${db:Status-Status}", kPrograms.name});
    EXPECT_TRUE(status.exit_code != 0 || status.out == "not-installed") << status.out;
    for (const auto& [file, perms] : files_below(unpacked_.path())) {
      EXPECT_FALSE(fs::exists(fs::symlink_status("/" + file))) << "/" << file << " is left";
    }
    EXPECT_FALSE(fs::exists("/usr/share/doc/" + kPrograms.name));
  }

  TempDir unpacked_;
  bool installed_ = false;
  std::string apt_get_;
  std::string dpkg_query_;
};

TEST_F(InstalledPackage, HoldsItsFilesInstallsAndWritesWhatTheBuildTreeWrites) {
  NEED_TOOL(dpkg_deb, "dpkg-deb");
  NEED_TOOL(gzip, "gzip");
  NEED_TOOL(readelf, "readelf");
  ASSERT_TRUE(fs::exists(kPrograms.deb)) << kPrograms.deb << " is missing: run cpack first";
  ASSERT_TRUE(fs::exists(kStandIn.deb)) << kStandIn.deb << " is missing: run cpack first";

  // What each package holds, and nothing else.
  const std::vector<std::string> programs = {"colmerge", "colplot", "wsspick"};
  const RunResult unpack = run_tool(dpkg_deb, {"-x", kPrograms.deb.string(), unpacked_.path().string()});
  ASSERT_EQ(unpack.exit_code, 0) << unpack.err;
  check_content(kPrograms, unpacked_.path(), dpkg_deb, gzip, expected_files(kPrograms, programs, programs, true),
                programs);
  TempDir standin;
  const RunResult unpack_standin = run_tool(dpkg_deb, {"-x", kStandIn.deb.string(), standin.path().string()});
  ASSERT_EQ(unpack_standin.exit_code, 0) << unpack_standin.err;
  check_content(kStandIn, standin.path(), dpkg_deb, gzip, expected_files(kStandIn, {"bbedit"}, {"bbedit"}, false),
                {"bbedit"});
  EXPECT_EQ(read_file(standin / "usr/bin/bbedit"), read_file(kSource / "tools/bbedit"));

  check_control_fields(dpkg_deb, readelf);

  // Installed with apt as root in CI, else used where it was unpacked.
  fs::path bin = unpacked_ / "usr/bin";
  if (testsupport::in_ci() && ::geteuid() == 0) {
    NEED_TOOL(apt_get, "apt-get");
    NEED_TOOL(dpkg_query, "dpkg-query");
    apt_get_ = apt_get;
    dpkg_query_ = dpkg_query;
    installed_ = true;
    const RunResult install = run_tool(apt_get, {"install", "-y", "./" + kPrograms.deb.filename().string()}, 300,
                                       kPrograms.deb.parent_path());
    ASSERT_EQ(install.exit_code, 0) << install.out << install.err;
    bin = "/usr/bin";

    NEED_TOOL(man, "man");
    const RunResult page = run_tool(man, {"-w", "colmerge"});
    EXPECT_EQ(page.exit_code, 0) << page.err;
    EXPECT_EQ(page.out, "/usr/share/man/man1/colmerge.1.gz\n");
  }

  check_versions(bin);
  check_same_as_build(bin);
}

}  // namespace
