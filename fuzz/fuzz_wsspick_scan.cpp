// wsspick on any report text, in process, through the program's own body
// (wsspick::run: start-up, the scan, the summary) with the harness on: the
// replies come from a pipe on descriptor 0, the report and the working files
// lie in the scratch folder, and the shell commands are only recorded. A run
// ends normally with its commands in order, stops with status 1 (a report
// that is not a normal fit), or fails on a WSS field that is no number;
// nothing else.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console_feed.hpp"
#include "fuzz_check.hpp"
#include "record_model.hpp"
#include "run_end.hpp"
#include "scratch_folder.hpp"
#include "textio/harness.hpp"
#include "wsspick/program.hpp"

namespace {

// Replies to "Enter percent from Best WWW": ordinary ones, and the edges of
// the band (zero and below, huge, infinite, NaN, a field cut at 14).
// clang-format off
constexpr std::array kPercentReplies = {"5",   "0",     "-3",    "100",   "1e30", "inf",
                                        "nan", "0.001", "1e-40", "-0",    "50",   "12345678901234567"};
// clang-format on

template <typename Detail>
void check_commands(const Detail& detail) {
  const std::vector<std::string>& commands = textio::harness::commands();
  FUZZ_CHECK(
      commands.size() >= 2 && commands[commands.size() - 2] == "rm temp.OUT" && commands.back() == "bbedit BEST.OUT",
      detail() + ": the run did not end with its two commands");
  for (std::size_t i = 0; i + 2 < commands.size(); ++i) {
    FUZZ_CHECK(commands[i] == "cp temp.OUT BEST.OUT", detail() + ": command " + fuzz::shown(commands[i]));
  }
}

}  // namespace

// The last input byte picks the percentage reply, the one before it a blank
// line put first (block_edge_filler); the rest is the report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const char* percent = kPercentReplies[in.ConsumeIntegralInRange<std::size_t>(0, kPercentReplies.size() - 1)];
  const std::string filler = fuzz::block_edge_filler(in.ConsumeIntegral<std::uint8_t>());
  const std::string report = filler + in.ConsumeRemainingBytesAsString();
  fuzz::write_scratch_file("fuzz.OUT", report);
  // The report's name, the percentage, and the reply to the closing prompt.
  fuzz::feed_console("fuzz\n" + std::string(percent) + "\n\n");
  textio::harness::reset();
  std::feclearexcept(FE_ALL_EXCEPT);
  std::optional<textio::harness::RunEnded> ended;
  {
    const fuzz::InScratchFolder here;
    ended = fuzz::run_end_of(wsspick::run);
  }
  const auto detail = [&] { return "percent " + std::string(percent) + ", report " + fuzz::shown(report); };
  if (!ended) {
    check_commands(detail);
  } else if (ended->how == textio::detail::EndKind::stopped) {
    FUZZ_CHECK(ended->status == 1, detail() + ": stopped with status " + std::to_string(ended->status));
  } else {
    FUZZ_CHECK(ended->message == "Bad value during floating point read",
               detail() + ": the run failed with \"" + ended->message + "\"");
  }
  textio::harness::reset();
  return 0;
}
