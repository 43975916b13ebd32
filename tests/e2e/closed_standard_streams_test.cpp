// Standard streams that are closed when a program starts. A closed standard
// output or error is as good as /dev/null: the run leaves the same files,
// ends with the same status and writes the same to the other stream; no file
// the program opens takes the free descriptor and receives console text. A
// closed standard input is input at its end. Shown for any program on
// textio (the driver) and for colmerge and wsspick.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "measured_run.hpp"
#include "scratch_scene.hpp"
#include "script_run.hpp"

namespace {

using namespace testsupport;
using testsupport::MeasuredOptions;
using testsupport::Stream;

using ClosedStandardStreams = testsupport::ScriptTest;

TEST_F(ClosedStandardStreams, ClosedStandardDescriptorsAreOpenedOnDevNull) {
  // Without that, the file would take the closed number and receive the
  // console text (or the fatal report).
  struct Case {
    const char* redirect;
    std::vector<std::string> ops;
    int status;
  };
  const std::vector<std::string> file_ops = {"open", "10", "out.txt", "unknown", "write", "10", "(a)", "t:file"};
  const Case cases[] = {
      {">&-", {"write", "6", "(a)", "t:console"}, 0},
      {"2>&-", {"open", "11", "missing.dat", "old"}, 2},
      {"<&-", {"read", "5", "(a)", "t4"}, 2},  // console input at its end at once
  };
  for (const auto& c : cases) {
    std::vector<std::string> ops = file_ops;
    ops.insert(ops.end(), c.ops.begin(), c.ops.end());
    ops.insert(ops.end(), {"close", "10"});
    const auto r = testsupport::run_script_in_shell(dir.path(), "", c.redirect, ops);
    EXPECT_EQ(r.exit_code, c.status) << c.redirect << "\n" << r.err;
    EXPECT_EQ(read_file(dir / "out.txt"), "file\n") << c.redirect;
  }
}

struct ProgramRun {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  std::string input;
  int status;
};

const ProgramRun kRuns[] = {
    {"colmerge, whole run", PROGRAM_colmerge, {"run0001.DAT", "2"}, "1\n", 0},
    {"colmerge, missing later file", PROGRAM_colmerge, {"run0001.DAT", "3"}, "", 2},
    {"colmerge, end of input at the editor prompt", PROGRAM_colmerge, {"run0001.DAT", "2"}, "", 2},
    {"wsspick, whole run", PROGRAM_wsspick, {"fit", "5"}, "\n", 0},
    {"wsspick, unreadable percentage", PROGRAM_wsspick, {"fit"}, "five\n", 2},
};

struct Outcome {
  testsupport::MeasuredResult result;
  std::map<std::string, std::string> files;
};

Outcome run_with(const ProgramRun& run, Stream out, Stream err) {
  Scene scene;
  scene.put_worked_series();
  scene.put_report();
  auto options = scene.options<MeasuredOptions>(run.args, run.input);
  options.out = out;
  options.err = err;
  return {testsupport::run_measured(run.program, options), scene.snapshot()};
}

// Standard error up to its call listing, which holds addresses that differ
// from run to run.
std::string without_listing(const std::string& err) {
  const std::string heading = "Error termination. Backtrace:\n";
  const std::size_t at = err.find(heading);
  return at == std::string::npos ? err : err.substr(0, at + heading.size());
}

TEST_F(ClosedStandardStreams, ClosedStandardOutputOrErrorIsLikeDevNull) {
  for (const ProgramRun& run : kRuns) {
    SCOPED_TRACE(run.name);
    const Outcome both = run_with(run, Stream::captured, Stream::captured);
    EXPECT_EQ(both.result.exit_code, run.status);
    for (const bool output : {true, false}) {
      SCOPED_TRACE(output ? "standard output" : "standard error");
      const Stream kept = Stream::captured;
      const Outcome closed = output ? run_with(run, Stream::closed, kept) : run_with(run, kept, Stream::closed);
      const Outcome null = output ? run_with(run, Stream::null, kept) : run_with(run, kept, Stream::null);
      auto other = [output](const Outcome& o) { return output ? without_listing(o.result.err) : o.result.out; };

      EXPECT_EQ(closed.result.exit_code, run.status);
      EXPECT_EQ(null.result.exit_code, run.status);
      EXPECT_EQ(closed.files, null.files);
      EXPECT_EQ(closed.files, both.files);
      EXPECT_EQ(other(closed), other(null));
      EXPECT_EQ(other(closed), other(both));
    }
  }
}

TEST_F(ClosedStandardStreams, ClosedStandardInputIsTheEndOfInput) {
  const ProgramRun runs[] = {
      {"colmerge", PROGRAM_colmerge, {}, "", 2},
      {"wsspick", PROGRAM_wsspick, {}, "", 2},
  };
  for (const ProgramRun& run : runs) {
    SCOPED_TRACE(run.name);
    Scene scene;
    auto options = scene.options<MeasuredOptions>({});
    options.in = Stream::closed;
    const auto r = testsupport::run_measured(run.program, options);

    EXPECT_EQ(r.exit_code, 2);
    const auto report = testsupport::parse_fatal(r.err);
    EXPECT_EQ(report.message, "End of file") << r.err;
    EXPECT_TRUE(report.locus.ends_with(" (unit 5, file 'stdin')")) << report.locus;
  }
}

}  // namespace
