/*
 * Turns colplot's arguments into a CommandLine with getopt_long: names become inputs, and each
 * option is checked and stored in ChartOptions. parse_command_line resets getopt's global state,
 * hands it writable copies of argv, and passes each value it returns to apply_chart_option, then
 * to read_axis_option; whatever neither takes goes to refuse_option. Help or version ends the
 * parse at once. After the last argument, check_counts checks what depends on the whole line: the
 * number of inputs and how the options combine.
 */
#include "command/command_line.hpp"

#include <getopt.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_text.hpp"
#include "base/usage_text.hpp"
#include "command/option_parser.hpp"
#include "command/size_options.hpp"
#include "output/chart_format.hpp"

namespace colplot {
namespace {

// The values getopt_long gives for the long options; none is a short
// option.
enum LongOption : int {
  // Starting at 256 keeps these values apart from every char value that a short option can return.
  kVersion = 256,
  kTitle,
  kXTitle,
  kYTitle,
  kNoRuns,
  kWithin,
  kScale,
  kBand,
  kMark,
  kXRange,
  kYRange,
  kYLog,
  kSize,
  kFontSize,
  kDpi
};

// The zeroed last entry ends the table for getopt_long; option_name skips it because its name is
// null.
constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {"title", required_argument, nullptr, kTitle},
    {"xlabel", required_argument, nullptr, kXTitle},
    {"ylabel", required_argument, nullptr, kYTitle},
    {"no-runs", no_argument, nullptr, kNoRuns},
    {"within", required_argument, nullptr, kWithin},
    {"scale", required_argument, nullptr, kScale},
    {"band", required_argument, nullptr, kBand},
    {"mark", required_argument, nullptr, kMark},
    {"xrange", required_argument, nullptr, kXRange},
    {"yrange", required_argument, nullptr, kYRange},
    {"ylog", no_argument, nullptr, kYLog},
    {"size", required_argument, nullptr, kSize},
    {"font-size", required_argument, nullptr, kFontSize},
    {"dpi", required_argument, nullptr, kDpi},
    {nullptr, 0, nullptr, 0},
};

// '-' first: names come back in place, as option 1, whatever
// POSIXLY_CORRECT says; ':' next: a missing value comes back as ':'.
constexpr char kShortOptions[] = "-:ho:";

// A long option's value is named with '--'; any other value is treated as a short option's
// character, so 'o' gives '-o'.
std::string option_name(int value) {
  for (const option& o : kLongOptions) {
    if (o.name != nullptr && o.val == value) return std::string("--") + o.name;
  }
  return std::string("-") + static_cast<char>(value);
}

// A second use of an option is refused and named as the user wrote it; value is stored only on the
// first use.
template <typename T>
void set_once(std::optional<T>& slot, T value, int option_value) {
  if (slot) throw option_given_twice(option_name(option_value));
  slot = std::move(value);
}

// Any finite number above 0 is accepted; the negated test also refuses NaN. The text is kept as
// written so the legend can show it.
Percentage read_percentage(std::string_view text) {
  const std::optional<float> value = read_number<float>(text);
  if (!value || !(*value > 0.0F) || *value == std::numeric_limits<float>::infinity()) {
    throw within_refused(text);
  }
  return Percentage{*value, std::string(text)};
}

// Only a single digit from 1 to kMaxScale is accepted: with kMaxScale 8, '8' gives 8, while '9',
// '0' and '10' are refused.
int read_scale(std::string_view text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) {
    throw scale_refused(text, kMaxScale);
  }
  return text[0] - '0';
}

BandKind read_band(std::string_view word) {
  const std::optional<BandKind> kind = band_kind(word);
  if (!kind) throw band_refused(word);
  return *kind;
}

// The size check comes first, so a seventh label is refused as one too many even when it repeats
// an earlier one.
void add_mark(std::vector<std::string>& marks, std::string_view label) {
  if (label.empty()) throw mark_label_empty();
  if (marks.size() == kMaxMarks) throw marks_too_many(kMaxMarks, label);
  for (const std::string& mark : marks) {
    if (mark == label) throw mark_given_twice(label);
  }
  marks.emplace_back(label);
}

// LO:HI, either end empty for automatic, at least one given.
AxisRange read_range(std::string_view option, std::string_view text) {
  // '0:' gives a low end of 0 and an automatic high end; ':' alone is refused because neither end
  // is given.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) throw range_refused(option, text);
  AxisRange range;
  // The text is kept so that a later refusal, such as a log range that is not positive, can quote
  // it.
  range.text = text;
  auto end = [&](std::string_view part, std::optional<double>& slot) {
    if (part.empty()) return;
    const std::optional<double> value = read_number<double>(part);
    // Infinities are refused along with text that is not a number.
    if (!value || !std::isfinite(*value)) throw range_refused(option, text);
    slot = *value;
  };
  end(text.substr(0, colon), range.low);
  end(text.substr(colon + 1), range.high);
  if (!range.low && !range.high) throw range_refused(option, text);
  // Equal ends count as reversed, so '3:3' is refused.
  if (range.low && range.high && !(*range.low < *range.high)) throw range_reversed(option, text);
  return range;
}

// --xrange, --yrange and --ylog; false for any other option.
bool read_axis_option(int c, ChartOptions& options) {
  switch (c) {
    case kXRange:
      set_once(options.x_range, read_range(option_name(c), optarg), c);
      return true;
    case kYRange:
      set_once(options.y_range, read_range(option_name(c), optarg), c);
      return true;
    case kYLog:
      // --ylog only sets a flag, so giving it twice is allowed.
      options.y_log = true;
      return true;
    default:
      return false;
  }
}

// --size, --font-size and --dpi, each at most once.
void set_size_option(int c, std::string_view value, ChartOptions& options) {
  if (c == kSize) set_once(options.size, read_page_size(value), c);
  if (c == kFontSize) set_once(options.font_size, read_font_size(value), c);
  if (c == kDpi) set_once(options.dpi, read_dpi(value), c);
}

// The option getopt_long refused, as the user wrote it.
std::string refused_option(const std::vector<char*>& args) {
  // optopt holds an unknown short option's character, 0 for an unknown long option, or the value
  // of a long option given a value it does not take; --help shares 'h' with -h, so it is read back
  // from the argument.
  if (optopt != 0 && optopt < 256 && optopt != 'h') return std::string("-") + static_cast<char>(optopt);
  // optind has already moved past the refused argument, so the one before it is what was written;
  // any '=value' is cut, so '--ylog=x' gives '--ylog'.
  std::string_view arg = args[static_cast<std::size_t>(optind) - 1];
  return std::string(arg.substr(0, arg.find('=')));
}

void add_input(CommandLine& line, std::string_view name) {
  // An empty name is refused here, whether it came in place or after '--'.
  if (name.empty()) throw table_name_empty();
  line.inputs.emplace_back(name);
}

void check_counts(const CommandLine& line) {
  if (line.inputs.empty()) throw no_table_given();
  // With kMaxTables 6, inputs[6] is the seventh name, the first one too many.
  if (line.inputs.size() > kMaxTables) throw tables_too_many(kMaxTables, line.inputs[kMaxTables]);
  // Several tables share one chart, which has no default path beside a single input.
  if (line.inputs.size() > 1 && !line.options.output) throw several_tables_unnamed();
  // An unknown extension is refused once the inputs are open, after a
  // chart that would replace an input.
  const std::optional<ChartFormat> format = chart_format(line.options.output.value_or(""));
  // A format of nothing, meaning an extension that is refused later, passes this check.
  if (line.options.scale && format && format != ChartFormat::png) throw scale_without_png();
  check_size_options(line.options, format);
  const std::optional<AxisRange>& y_range = line.options.y_range;
  // An automatic end counts as 1, so only a given end at or below 0 is refused: '0:' with --ylog
  // is refused, ':100' is not.
  if (line.options.y_log && y_range && (y_range->low.value_or(1) <= 0 || y_range->high.value_or(1) <= 0)) {
    throw log_range_not_positive(y_range->text);
  }
}

// Writes what an option that shapes the chart asks into options; false for
// any other option.
bool apply_chart_option(ChartOptions& options, int c, const char* value) {
  switch (c) {
    case 'o':
      // An empty file name is refused; the text options take an empty value as given.
      if (*value == '\0') throw value_missing(option_name(c));
      set_once(options.output, std::string(value), c);
      return true;
    case kTitle:
      set_once(options.title, std::string(value), c);
      return true;
    case kXTitle:
      set_once(options.x_title, std::string(value), c);
      return true;
    case kYTitle:
      set_once(options.y_title, std::string(value), c);
      return true;
    case kNoRuns:
      options.no_runs = true;
      return true;
    case kWithin:
      set_once(options.within, read_percentage(value), c);
      return true;
    case kScale:
      set_once(options.scale, read_scale(value), c);
      return true;
    case kBand:
      set_once(options.band, read_band(value), c);
      return true;
    case kMark:
      add_mark(options.marks, value);
      return true;
    case kSize:
    case kFontSize:
    case kDpi:
      set_size_option(c, value, options);
      return true;
    default:
      return false;
  }
}

// What getopt_long refused: an option without its value, one that takes
// none, or one it does not know.
[[noreturn]] void refuse_option(int c, const std::vector<char*>& args) {
  // Because ':' leads kShortOptions, a missing value comes back as ':', and optopt names the
  // option that lacks it.
  if (c == ':') throw value_missing(option_name(optopt));
  const std::string refused = refused_option(args);
  // These are the options that take no value; an attached value such as '--no-runs=1' reaches
  // here.
  if (optopt == 'h' || optopt == kVersion || optopt == kNoRuns || optopt == kYLog) throw takes_no_value(refused);
  throw unknown_option(refused);
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  // getopt_long takes writable pointers; it gets copies.
  std::vector<std::string> copies(argv, argv + argc);
  std::vector<char*> args;
  args.reserve(copies.size() + 1);
  for (std::string& arg : copies) args.push_back(arg.data());
  args.push_back(nullptr);

  CommandLine line;
  // The reset must come before the first getopt_long call, so that an earlier parse in the same
  // process does not leave its position behind.
  reset_option_parser();
  for (;;) {
    const int c = getopt_long(argc, args.data(), kShortOptions, kLongOptions, nullptr);
    if (c == -1) break;
    // The leading '-' in kShortOptions makes each name come back as 1, with optarg holding it, so
    // names and options are read in order.
    if (c == 1) {
      add_input(line, optarg);
    } else if (c == 'h' || c == kVersion) {
      // Returning here leaves the arguments that follow unread and unchecked, even invalid ones.
      line.info = c == 'h' ? cli::InfoRequest::usage : cli::InfoRequest::version;
      return line;
    } else if (!apply_chart_option(line.options, c, optarg) && !read_axis_option(c, line.options)) {
      // The error values ':' and '?' match neither helper, so they always arrive here.
      refuse_option(c, args);
    }
  }
  // Only names after '--' remain at this point, since every other name was returned in place; they
  // are taken even when they begin with '-'.
  for (int i = optind; i < argc; ++i) add_input(line, argv[i]);
  // Checks that depend on the whole line run only after every argument has been read.
  check_counts(line);
  return line;
}

}  // namespace colplot
