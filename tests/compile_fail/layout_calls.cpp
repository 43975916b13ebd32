// Statements whose values or destinations do not fit their literal layouts
// must not build, nor statements that read into a std::string or forge a
// layout's mark of being matched when built. tests/compile_fail/CMakeLists.txt compiles this file once
// per case (-DCASE_<name> picks it) and expects the compiler to name the
// mismatch; the case "fitting" holds calls that must build, so that a case
// cannot pass through an unrelated error.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "textio/fixed_text.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

void statements() {
  [[maybe_unused]] std::int32_t k = 0;
  [[maybe_unused]] float x = 0.0F;
  [[maybe_unused]] textio::FixedText<10> text;
  [[maybe_unused]] const textio::FixedText<1> tab("\t");
  [[maybe_unused]] static constexpr textio::LayoutFor<float, textio::FixedText<1>> cell("(g14.4,a,$)");
#if defined(CASE_fitting)
  textio::write_layout(textio::kConsoleOut, "(i5,g14.4)", std::int32_t{2}, 1.0F);
  textio::write_layout(textio::kConsoleOut, "(a,a,a,a,$)", "literal", std::string_view("view"), text, tab);
  textio::write_layout(textio::kConsoleOut, "(1x)");
  textio::write_layout(text, "(i4.4)", k);
  textio::write_layout(textio::kConsoleOut, cell, x, tab);
  textio::read_record(textio::kConsoleIn, "(i5)", k);
  textio::read_record(textio::kConsoleIn, "(13x,g14.0,f14.0,a)", x, x, text);
  if (textio::read_record_or_end(textio::kConsoleIn, "(a)", text) == textio::ReadStatus::end_of_file) return;
  textio::read_record(text, textio::DataSource{"f", 1}, "(13x,g14.0)", x);
  textio::read_record(text, "(i5)", k);
  // A std::string is written as a text; a span sized on purpose is read into.
  const std::string written = "xyz";
  textio::write_layout(textio::kConsoleOut, "(a)", written);
  std::array<char, 5> field{};
  std::span<char> sized(field);
  textio::read_record(textio::kConsoleIn, "(a)", sized);
#elif defined(CASE_swapped_kinds)
  textio::write_layout(textio::kConsoleOut, "(i5,g14.4)", 1.0F, std::int32_t{2});
#elif defined(CASE_too_many_values)
  textio::write_layout(textio::kConsoleOut, "(i5)", std::int32_t{1}, std::int32_t{2});
#elif defined(CASE_too_few_values)
  textio::write_layout(textio::kConsoleOut, "(i5,g14.4)", std::int32_t{1});
#elif defined(CASE_text_for_integer)
  textio::write_layout(textio::kConsoleOut, "('Input file ',i5)", "five");
#elif defined(CASE_integer_for_text)
  textio::write_layout(textio::kConsoleOut, "(g14.4,a,$)", 1.0F, std::int32_t{9});
#elif defined(CASE_double_value)
  textio::write_layout(textio::kConsoleOut, "(g14.4)", 1.0);
#elif defined(CASE_real_destination_for_i)
  textio::read_record(textio::kConsoleIn, "(i5)", x);
#elif defined(CASE_integer_destination_for_f)
  textio::read_record(textio::kConsoleIn, "(f14.0)", k);
#elif defined(CASE_text_destination_at_end)
  if (textio::read_record_or_end(10, "(g14.0)", text) == textio::ReadStatus::end_of_file) return;
#elif defined(CASE_memory_record_destination)
  textio::read_record(text, textio::DataSource{"f", 1}, "(13x,g14.0)", k);
#elif defined(CASE_constant_of_wrong_kinds)
  [[maybe_unused]] static constexpr textio::LayoutFor<float, textio::FixedText<1>> wrong("(i5,a,$)");
#elif defined(CASE_constant_given_other_values)
  textio::write_layout(textio::kConsoleOut, cell, k, tab);
#elif defined(CASE_string_destination)
  // A std::string holds what it was given, not a field of a chosen width.
  std::string reply = "xyz";
  textio::read_record(textio::kConsoleIn, "(a)", reply);
#elif defined(CASE_forged_mark)
  // A layout parsed at run time, marked as if it had been matched when built.
  textio::LayoutFor<float> parsed(*textio::Layout::parse("(i5)"));
  parsed.at_.matched_when_built = true;
  textio::write_layout(textio::kConsoleOut, parsed, x);
#elif defined(CASE_relaid_matched_layout)
  // A layout matched when built, then given another one.
  textio::LayoutFor<float> matched("(g14.4)");
  matched.at_.layout = textio::Layout("(i5)");
  textio::write_layout(textio::kConsoleOut, matched, x);
#else
#error "no case picked"
#endif
}
