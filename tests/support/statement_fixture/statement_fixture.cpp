/*
 * Backs the statement fixture: fatal_message runs a statement and reads the harness's RunEnded
 * unwind, and feed_console swaps descriptor 0 for a filled pipe, saving the original once so
 * TearDown can restore it before resetting the harness.
 */
#include "statement_fixture.hpp"

#include <unistd.h>

#include <stdexcept>

#include "textio/harness.hpp"
#include "textio/units.hpp"

namespace testsupport {

std::string fatal_message(const std::function<void()>& statement) {
  try {
    statement();
  } catch (const textio::harness::RunEnded& end) {
    EXPECT_EQ(end.how, textio::detail::EndKind::failed);
    EXPECT_EQ(end.status, 2);
    return end.message;
  }
  return "(the run went on)";
}

void StatementTest::SetUpTestSuite() { textio::harness::enable(); }

void StatementTest::TearDown() {
  if (saved_stdin_ >= 0) {
    dup2(saved_stdin_, 0);
    close(saved_stdin_);
    saved_stdin_ = -1;
  }
  textio::harness::reset();
}

void StatementTest::feed_console(std::string_view text) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("pipe");
  // A pipe holds 64 KiB; the console texts of the tests are far shorter.
  if (write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("console text too long for a pipe");
  }
  // Closing the write end lets console reads meet the end of input right after the text.
  close(ends[1]);
  // Saved only on the first feed, so a second feed in one test still restores the real standard
  // input, not an earlier pipe.
  if (saved_stdin_ < 0) saved_stdin_ = dup(0);
  dup2(ends[0], 0);
  close(ends[0]);
  textio::harness::reset();  // unit 5 afresh on the new standard input
}

void StatementTest::feed_file(std::int32_t unit, std::string_view text) {
  const auto path = dir / ("input" + std::to_string(unit) + ".txt");
  write_file(path, std::string(text));
  textio::open_unit(unit, path.string(), textio::OpenStatus::old_file);
}

}  // namespace testsupport
