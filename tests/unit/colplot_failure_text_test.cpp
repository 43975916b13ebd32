// The failure texts no end-to-end run reaches at will: a read that fails
// part way, a table that changes between its two readings, a renderer that
// fails, memory running out; and the lines the run prints around every
// message.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "base/failure_text.hpp"

namespace {

TEST(ColplotFailureText, FailuresOutOfTheUsersReach) {
  const std::pair<colplot::Failure, std::string> cases[] = {
      {colplot::line_unreadable("All_a.txt", 3, EIO),
       "All_a.txt: line 3: cannot read: " + std::string(std::strerror(EIO))},
      {colplot::table_changed("All_a.txt"), "All_a.txt: the table changed while it was read; try again"},
      {colplot::chart_unrendered("c.png", "out of memory"), "c.png: cannot render the chart: out of memory"},
      {colplot::chart_unrendered("c.pdf", nullptr), "c.pdf: cannot render the chart: librsvg gave no reason"},
  };
  for (const auto& [failure, text] : cases) EXPECT_EQ(failure.what(), text);
}

TEST(ColplotFailureText, TheRunsLinesAroundAMessage) {
  EXPECT_EQ(colplot::failure_lines("All_a.txt: not a regular file"), "colplot: All_a.txt: not a regular file\n");
  EXPECT_EQ(colplot::usage_error_lines("no table given"),
            "colplot: no table given\nTry 'colplot --help' for more information.\n");
  EXPECT_STREQ(colplot::out_of_memory_lines(), "colplot: out of memory\n");
}

}  // namespace
