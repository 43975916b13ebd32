/*
 * Runs the textio_script driver directly or through /bin/sh for shell redirections, and takes
 * apart the runtime-error report a run writes on standard error. parse_fatal takes the last
 * "Runtime error: " label at a line start, with the line before it as the locus; occurrences
 * counts matches for checks that a message appears once.
 */
#include "script_run.hpp"

#include <string_view>

namespace testsupport {

RunResult run_script(const std::filesystem::path& cwd, const std::vector<std::string>& ops, const std::string& input,
                     const std::filesystem::path& stdout_file) {
  RunOptions options;
  options.args = ops;
  options.cwd = cwd;
  options.input = input;
  options.stdout_file = stdout_file;
  return run_process(DRIVER_textio_script, options);
}

RunResult run_script_in_shell(const std::filesystem::path& cwd, const std::string& before, const std::string& redirect,
                              const std::vector<std::string>& ops) {
  RunOptions options;
  // Under sh -c the word after the script becomes $0 and the ops become $@, so exec "$0" "$@" runs
  // the driver with the ops, with redirect applied to it.
  options.args = {"-c", before + " exec \"$0\" \"$@\" " + redirect, DRIVER_textio_script};
  options.args.insert(options.args.end(), ops.begin(), ops.end());
  options.cwd = cwd;
  return run_process("/bin/sh", options);
}

FatalReport parse_fatal(const std::string& err) {
  constexpr std::string_view kLabel = "Runtime error: ";
  constexpr std::string_view kHeading = "\n\nError termination. Backtrace:\n";
  FatalReport report;
  // The label must follow a newline, so a label on the very first line of err is not found.
  std::size_t label = err.rfind(std::string("\n") + std::string(kLabel));
  if (label == std::string::npos) return report;
  // The locus is the line just before the label; with no newline before it, it starts at 0.
  std::size_t locus = label == 0 ? std::string::npos : err.rfind('\n', label - 1);
  locus = locus == std::string::npos ? 0 : locus + 1;
  std::size_t message_end = err.find('\n', label + 1);
  if (message_end == std::string::npos) return report;
  report.found = true;
  report.before = err.substr(0, locus);
  report.locus = err.substr(locus, label - locus);
  report.message = err.substr(label + 1 + kLabel.size(), message_end - label - 1 - kLabel.size());
  // listing is true only when the heading follows right after the message line.
  report.listing = err.compare(message_end, kHeading.size(), kHeading) == 0;
  return report;
}

int occurrences(const std::string& where, const std::string& text) {
  int n = 0;
  // Searching on from the end of each match counts matches that do not overlap: "aaaa" holds "aa"
  // twice.
  for (std::size_t at = where.find(text); at != std::string::npos; at = where.find(text, at + text.size())) ++n;
  return n;
}

}  // namespace testsupport
