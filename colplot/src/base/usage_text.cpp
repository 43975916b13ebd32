/*
 * Builds each UsageError text from a few shared shapes: "WHAT given twice", "OPTION takes WHAT;
 * 'TEXT' is not one", "at most N WHAT in one chart; 'NAME' is one too many" and "OPTION fits only
 * WHAT". Text the user typed is put in single quotes by quoted, without the control-byte masking
 * that failure messages use. value_missing takes the description of an option's value from
 * kValues, so a new option that takes a value needs an entry there.
 */
#include "base/usage_text.hpp"

#include <array>
#include <utility>

namespace colplot {
namespace {

// Shared by kValues and band_refused, so both messages list the same band kinds.
constexpr std::string_view kBandKinds = "sd, sem, ci95 or none";

// What each option's value is, as "OPTION needs WHAT" says it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kValues{{
    {"-o", "a file name"},
    {"--title", "a text"},
    {"--xlabel", "a text"},
    {"--ylabel", "a text"},
    {"--within", "a percentage"},
    {"--scale", "a whole number"},
    {"--band", kBandKinds},
    {"--mark", "a run's label"},
    {"--xrange", "a range LO:HI"},
    {"--yrange", "a range LO:HI"},
    {"--size", "a size, as 89x60mm"},
    {"--font-size", "a size in points"},
    {"--dpi", "a whole number"},
}};

// Appended piece by piece: g++ 12 at -O3 takes "'" + std::string(text) for
// an overlapping copy and warns (-Wrestrict), which fails the release build.
std::string quoted(std::string_view text) {
  // Reserving two extra bytes for the quotes lets the whole string be built with one allocation.
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  out += text;
  out += '\'';
  return out;
}

UsageError given_twice(std::string_view what) { return UsageError(std::string(what) + " given twice"); }

// "OPTION takes WHAT; 'TEXT' is not one".
UsageError not_one(std::string_view option, std::string_view what, std::string_view text) {
  // Example: not_one("--within", "a percentage above 0", "x") gives "--within takes a percentage
  // above 0; 'x' is not one".
  return UsageError(std::string(option) + " takes " + std::string(what) + "; " + quoted(text) + " is not one");
}

// "at most MOST WHAT in one chart; 'NAME' is one too many".
UsageError one_too_many(std::size_t most, std::string_view what, std::string_view name) {
  // Example: most 4, what "tables", name "c.txt" gives "at most 4 tables in one chart; 'c.txt' is
  // one too many".
  return UsageError("at most " + std::to_string(most) + " " + std::string(what) + " in one chart; " + quoted(name) +
                    " is one too many");
}

UsageError fits_only(std::string_view option, std::string_view what) {
  return UsageError(std::string(option) + " fits only " + std::string(what));
}

}  // namespace

UsageError option_given_twice(std::string_view option) { return given_twice(option); }

UsageError value_missing(std::string_view option) {
  // An option not listed in kValues falls back to "a value".
  std::string_view what = "a value";
  for (const auto& [name, value] : kValues) {
    // The loop does not stop at a match, so a later entry with the same name would win; example:
    // "--band" gives "--band needs sd, sem, ci95 or none".
    if (name == option) what = value;
  }
  return UsageError(std::string(option) + " needs " + std::string(what));
}

// Unlike value_missing, this message quotes the option.
UsageError takes_no_value(std::string_view option) { return UsageError(quoted(option) + " takes no value"); }

UsageError unknown_option(std::string_view option) { return UsageError("unknown option " + quoted(option)); }

UsageError within_refused(std::string_view text) { return not_one("--within", "a percentage above 0", text); }

UsageError scale_refused(std::string_view text, int most) {
  // Example: scale_refused("0", 8) gives "--scale takes a whole number from 1 to 8; '0' is not
  // one".
  return not_one("--scale", "a whole number from 1 to " + std::to_string(most), text);
}

UsageError band_refused(std::string_view word) { return not_one("--band", kBandKinds, word); }

UsageError mark_label_empty() { return UsageError("--mark needs a run's label; it is empty"); }

// Example: label "r1" gives "--mark 'r1' given twice".
UsageError mark_given_twice(std::string_view label) { return given_twice("--mark " + quoted(label)); }

// Example: marks_too_many(4, "r5") gives "at most 4 --mark in one chart; 'r5' is one too many".
UsageError marks_too_many(std::size_t most, std::string_view label) { return one_too_many(most, "--mark", label); }

UsageError range_refused(std::string_view option, std::string_view text) {
  // The same wording serves both --xrange and --yrange, since the option's name is passed in.
  return not_one(option, "a range LO:HI of numbers, either end left empty for automatic", text);
}

UsageError range_reversed(std::string_view option, std::string_view text) {
  // Example: --xrange with "5:2" gives "--xrange '5:2': LO must be below HI".
  return UsageError(std::string(option) + " " + quoted(text) + ": LO must be below HI");
}

UsageError log_range_not_positive(std::string_view text) {
  return UsageError("--ylog draws only values above 0; --yrange " + quoted(text) + " has an end at or below 0");
}

UsageError table_name_empty() { return UsageError("the table's name is empty"); }

UsageError no_table_given() { return UsageError("no table given"); }

UsageError tables_too_many(std::size_t most, std::string_view name) { return one_too_many(most, "tables", name); }

UsageError several_tables_unnamed() { return UsageError("a chart of several tables needs -o FILE to name it"); }

UsageError scale_without_png() { return fits_only("--scale", "a PNG chart (-o NAME.png)"); }

UsageError chart_extension_unknown(std::string_view path) {
  // Only the path is quoted; the rule for a chart's name is a fixed text.
  return UsageError(quoted(path) + ": a chart's name ends in .svg, .pdf or .png, or has no extension");
}

UsageError size_refused(std::string_view text) {
  return not_one("--size", "WIDTHxHEIGHT and a unit, mm, cm, in or pt, each side from 20 to 600 mm (as 89x60mm)", text);
}

UsageError font_size_refused(std::string_view text) {
  return not_one("--font-size", "a size in points from 5 to 24", text);
}

UsageError dpi_refused(std::string_view text) { return not_one("--dpi", "a whole number from 72 to 1200", text); }

UsageError needs_size(std::string_view option) { return fits_only(option, "a chart with --size WIDTHxHEIGHT"); }

UsageError dpi_without_png() { return fits_only("--dpi", "a PNG chart (-o NAME.png)"); }

UsageError scale_with_size() {
  return UsageError("--scale fits only the default size; with --size, --dpi sets a PNG's pixels");
}

UsageError png_too_large(long width, long height, long most) {
  // Example: 12000, 8000 and a most of 10000 give "the PNG would be 12000 x 8000 pixels; at most
  // 10000 a side: lower --dpi or --size".
  return UsageError("the PNG would be " + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
                    std::to_string(most) + " a side: lower --dpi or --size");
}

UsageError text_does_not_fit(std::string_view what, std::string_view size, std::string_view font_size) {
  // size and font_size are printed as the caller passes them, with no quotes added.
  return UsageError("no room for " + std::string(what) + " on a chart of " + std::string(size) + " at " +
                    std::string(font_size) + " pt: give a larger --size or a smaller --font-size");
}

UsageError within_with_table(std::string_view table) {
  return fits_only("--within", "wsspick's excerpt file; " + quoted(table) + " is a table");
}

UsageError table_option_with_excerpts(std::string_view option, std::string_view excerpts) {
  // Example: option "--band" and excerpts "w.txt" gives "--band fits only tables; 'w.txt' is
  // wsspick's excerpt file".
  return fits_only(option, "tables; " + quoted(excerpts) + " is wsspick's excerpt file");
}

UsageError nothing_positive(std::string_view name) {
  return UsageError("--ylog: " + quoted(name) + " has no value above 0 to draw");
}

UsageError mark_held_by_none(std::string_view label) {
  return UsageError("--mark: no table has a run labelled " + quoted(label));
}

UsageError mark_held_by_several(const std::vector<std::string>& holders, std::string_view label) {
  std::string names;
  // Joins the names with ", " and no quotes: {"A", "B"} gives "A, B".
  for (const std::string& holder : holders) names += (names.empty() ? "" : ", ") + holder;
  // holders.front() must exist, so holders must not be empty; example: {"A", "B"} and label "r1"
  // suggest 'A:r1'.
  return UsageError("--mark: the tables " + names + " each have a run labelled " + quoted(label) +
                    "; add the table's stem, as in " + quoted(holders.front() + ":" + std::string(label)));
}

}  // namespace colplot
