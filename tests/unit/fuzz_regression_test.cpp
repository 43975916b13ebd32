// Faults the fuzz targets (fuzz/) found, each kept as the smallest case that
// shows it. Some show only under the sanitize preset, where the undefined
// behaviour they had stops the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "textio/fixed_text.hpp"
#include "textio/statements.hpp"

namespace {

using textio::FixedText;

// fuzz_layout: a text item given no characters (an empty text without
// storage) copied them into an in-memory record from a null pointer. It
// writes nothing; the record is blank-padded.
TEST(FuzzRegression, TextItemWithoutCharactersIntoInMemoryRecord) {
  FixedText<20> record("previous content");
  textio::write_layout(record, "(g14.4,a,$)", 1.0F, std::string_view{});
  EXPECT_EQ(record.view(), "     1.000          ");
  textio::write_layout(record, "(a,'|')", std::string_view{});
  EXPECT_EQ(record.view(), "|                   ");
}

}  // namespace
