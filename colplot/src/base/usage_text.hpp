// The texts of colplot's usage errors, each form built in one place: the
// command line's own, and those known only once the inputs are read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.hpp"

namespace colplot {

// The command line alone.

// "OPTION given twice", for an option that takes one value.
UsageError option_given_twice(std::string_view option);
// "OPTION needs WHAT", WHAT being what the option's value is (a file name,
// a text, ...): the value is missing, or it is an empty -o.
UsageError value_missing(std::string_view option);
UsageError takes_no_value(std::string_view option);
UsageError unknown_option(std::string_view option);
UsageError within_refused(std::string_view text);
UsageError scale_refused(std::string_view text, int most);
UsageError band_refused(std::string_view word);
UsageError mark_label_empty();
UsageError mark_given_twice(std::string_view label);
UsageError marks_too_many(std::size_t most, std::string_view label);
// option is --xrange or --yrange; text is its value.
UsageError range_refused(std::string_view option, std::string_view text);
UsageError range_reversed(std::string_view option, std::string_view text);
UsageError log_range_not_positive(std::string_view text);
UsageError table_name_empty();
UsageError no_table_given();
UsageError tables_too_many(std::size_t most, std::string_view name);
UsageError several_tables_unnamed();
UsageError scale_without_png();
UsageError chart_extension_unknown(std::string_view path);
UsageError size_refused(std::string_view text);
UsageError font_size_refused(std::string_view text);
UsageError dpi_refused(std::string_view text);
// option is --font-size or --dpi.
UsageError needs_size(std::string_view option);
UsageError dpi_without_png();
UsageError scale_with_size();
// A PNG of width x height pixels, more than most on a side.
UsageError png_too_large(long width, long height, long most);
// what: the part of the chart there is no room for (the title, ...); size:
// --size as given; font_size: the text's size in points, as written.
UsageError text_does_not_fit(std::string_view what, std::string_view size, std::string_view font_size);

// What the inputs turn out to be.

UsageError within_with_table(std::string_view table);
// option is --no-runs, --band or --mark.
UsageError table_option_with_excerpts(std::string_view option, std::string_view excerpts);
// --ylog with an input that has no value above 0 to draw.
UsageError nothing_positive(std::string_view name);
UsageError mark_held_by_none(std::string_view label);
// holders: the names of the tables that hold the label, the first of them
// named in the way out.
UsageError mark_held_by_several(const std::vector<std::string>& holders, std::string_view label);

}  // namespace colplot
