// Integer and real field reading. The converters are held to the field rules
// written out apart (fuzz/support/field_rules) and to exact rounding; the
// read statements, from an in-memory record, a file unit and the console
// (a pipe), are held to the record model and to the converters: the value
// of every field, and a bad field ending the run with its own message.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console_feed.hpp"
#include "exact_decimal.hpp"
#include "field_rules.hpp"
#include "fuzz_check.hpp"
#include "nearest_float.hpp"
#include "record_model.hpp"
#include "run_end.hpp"
#include "scratch_folder.hpp"
#include "textio/field_scan.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace {

using textio::ScanStatus;

constexpr int kReportedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
constexpr std::uint32_t kSignBit = 0x8000'0000u;
constexpr std::uint32_t kInfinityBits = 0x7f80'0000u;
constexpr std::uint32_t kQuietNanBits = 0x7fc0'0000u;
constexpr std::uint32_t kSmallestNormalBits = 0x0080'0000u;
constexpr std::int32_t kFileUnit = 10;

const std::string kBadInteger = "Bad value during integer read";
const std::string kIntegerOverflow = "Value overflowed during integer read";
const std::string kBadReal = "Bad value during floating point read";
const std::string kPastEnd = "Sequential READ or WRITE not allowed after EOF marker, possibly use REWIND or BACKSPACE";

std::uint32_t bits_of(float x) { return std::bit_cast<std::uint32_t>(x); }

// --- The converters against the rules -------------------------------------

void check_integer_field(std::string_view field) {
  const fuzz::IntegerReading expected = fuzz::read_integer_rules(field);
  constexpr std::int32_t kUntouched = 0x5a5a5a5a;
  std::int32_t got = kUntouched;
  const ScanStatus status = textio::scan_integer(field, got);
  const auto detail = [&] { return "integer field " + fuzz::shown(field) + " gave " + std::to_string(got); };
  switch (expected.kind) {
    case fuzz::IntegerReading::Kind::value:
      FUZZ_CHECK(status == ScanStatus::ok && got == expected.value,
                 detail() + ", expected " + std::to_string(expected.value));
      break;
    case fuzz::IntegerReading::Kind::bad_value:
      FUZZ_CHECK(status == ScanStatus::bad_value && got == kUntouched, detail() + ", expected a bad value");
      break;
    case fuzz::IntegerReading::Kind::overflow:
      FUZZ_CHECK(status == ScanStatus::overflow && got == kUntouched, detail() + ", expected an overflow");
      break;
  }
}

void check_real_field(std::string_view field, int implied_decimals) {
  const fuzz::RealReading expected = fuzz::read_real_rules(field, implied_decimals);
  const float untouched = std::bit_cast<float>(0x1234'5678u);
  float got = untouched;
  std::feclearexcept(FE_ALL_EXCEPT);
  const ScanStatus status = textio::scan_real(field, implied_decimals, got);
  const int flags = std::fetestexcept(kReportedFlags);
  const std::uint32_t bits = bits_of(got);
  const std::uint32_t magnitude = bits & ~kSignBit;
  const auto detail = [&] {
    return "real field " + fuzz::shown(field) + " with " + std::to_string(implied_decimals) +
           " implied decimals gave status " + std::to_string(static_cast<int>(status)) + ", bits " +
           std::to_string(bits) + ", flags " + std::to_string(flags);
  };
  if (expected.kind == fuzz::RealReading::Kind::bad_value) {
    FUZZ_CHECK(status == ScanStatus::bad_value && bits == bits_of(untouched), detail() + ", expected a bad value");
    return;
  }
  FUZZ_CHECK(status == ScanStatus::ok, detail());
  FUZZ_CHECK(((bits & kSignBit) != 0) == expected.negative, detail());
  if (expected.kind == fuzz::RealReading::Kind::infinity) {
    FUZZ_CHECK(magnitude == kInfinityBits && flags == 0, detail() + ", expected an infinity");
    return;
  }
  if (expected.kind == fuzz::RealReading::Kind::nan) {
    FUZZ_CHECK((magnitude & kQuietNanBits) == kQuietNanBits && flags == 0, detail() + ", expected a quiet NaN");
    return;
  }
  FUZZ_CHECK(fuzz::is_nearest_float(expected.magnitude, magnitude), detail() + ", expected the float nearest 0." +
                                                                        expected.magnitude.digits + "E" +
                                                                        std::to_string(expected.magnitude.point));
  const bool nonzero = !expected.magnitude.digits.empty();
  const int expected_flags =
      (magnitude == kInfinityBits ? FE_OVERFLOW : 0) | (nonzero && magnitude < kSmallestNormalBits ? FE_UNDERFLOW : 0);
  FUZZ_CHECK(flags == expected_flags, detail() + ", expected flags " + std::to_string(expected_flags));
}

// --- Round trips ------------------------------------------------------------

// The decimal digits of v, dressed by the fuzz bytes in leading blanks and
// zeros, an explicit "+", blanks between digits, and a NUL followed by
// anything: the field reads as v again.
void check_integer_round_trip(FuzzedDataProvider& in) {
  const auto v = in.ConsumeIntegral<std::int32_t>();
  std::uint32_t magnitude = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  std::string text(in.ConsumeIntegralInRange<std::size_t>(0, 3), ' ');
  if (v < 0) {
    text += '-';
  } else if (in.ConsumeBool()) {
    text += '+';
  }
  text += std::string(in.ConsumeIntegralInRange<std::size_t>(0, 3), '0');
  for (const char d : digits) {
    text += d;
    if (in.ConsumeIntegralInRange(0, 7) == 0) text += ' ';
  }
  if (in.ConsumeBool()) text += std::string(1, '\0') + in.ConsumeRandomLengthString(8);
  std::int32_t got = 0;
  FUZZ_CHECK(textio::scan_integer(text, got) == ScanStatus::ok && got == v,
             fuzz::shown(text) + " gave " + std::to_string(got) + ", expected " + std::to_string(v));
}

// The digits as a mantissa whose value is digits x 10^scale: a point at a
// chosen place (or none, the implied decimals then added to the written
// exponent), blanks inside, then an exponent begun by a letter or a sign.
std::string dressed_real(FuzzedDataProvider& in, bool negative, const std::string& digits, std::int64_t scale,
                         int implied_decimals) {
  std::string text(in.ConsumeIntegralInRange<std::size_t>(0, 2), ' ');
  if (negative) {
    text += '-';
  } else if (in.ConsumeBool()) {
    text += '+';
  }
  text += std::string(in.ConsumeIntegralInRange<std::size_t>(0, 2), '0');
  const bool with_point = in.ConsumeBool();
  const std::size_t point_at = in.ConsumeIntegralInRange<std::size_t>(0, digits.size());
  const std::int64_t exponent =
      scale + (with_point ? static_cast<std::int64_t>(digits.size() - point_at) : implied_decimals);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (with_point && i == point_at) text += '.';
    text += digits[i];
    if (in.ConsumeIntegralInRange(0, 9) == 0) text += ' ';
  }
  if (with_point && point_at == digits.size()) text += '.';
  const auto form = in.ConsumeIntegralInRange<std::size_t>(0, 6);
  if (form < 6) {
    text += "EeDdQq"[form];
    text += std::string(in.ConsumeIntegralInRange<std::size_t>(0, 1), ' ');
    if (exponent < 0 || in.ConsumeBool()) text += exponent < 0 ? '-' : '+';
  } else {
    text += exponent < 0 ? '-' : '+';  // the sign alone begins the exponent
  }
  text += std::to_string(exponent < 0 ? -exponent : exponent);
  text += std::string(in.ConsumeIntegralInRange<std::size_t>(0, 2), ' ');
  return text;
}

// Nine significant digits always name a float again; so does its whole exact
// expansion. Infinities and NaNs are written as words.
void check_real_round_trip(FuzzedDataProvider& in) {
  const auto bits = in.ConsumeIntegral<std::uint32_t>();
  const int implied_decimals = in.ConsumeIntegralInRange(0, 9);
  const bool negative = (bits & kSignBit) != 0;
  const std::uint32_t magnitude = bits & ~kSignBit;
  const std::string sign = negative ? "-" : "";
  std::vector<std::string> texts;
  if (magnitude == kInfinityBits) {
    texts.push_back(sign + (in.ConsumeBool() ? "Infinity" : "inf"));
  } else if (magnitude > kInfinityBits) {
    texts.push_back(sign + (in.ConsumeBool() ? "NaN(x1)" : "nan"));
  } else {
    const testsupport::Decimal value = testsupport::exact_decimal(magnitude);
    const std::string nine = testsupport::round_to_integer(value, 9);
    texts.push_back(dressed_real(in, negative, nine.empty() ? "0" : nine, value.point - 9, implied_decimals));
    const std::string all(value.digits, static_cast<std::size_t>(value.count));
    texts.push_back(dressed_real(in, negative, all.empty() ? "0" : all, value.point - value.count, implied_decimals));
  }
  const std::uint32_t want = magnitude > kInfinityBits ? (bits & kSignBit) | kQuietNanBits : bits;
  const std::uint32_t compared = magnitude > kInfinityBits ? 0xffc0'0000u : 0xffff'ffffu;
  for (const std::string& text : texts) {
    float got = 0.0F;
    const ScanStatus status = textio::scan_real(text, implied_decimals, got);
    FUZZ_CHECK(status == ScanStatus::ok && (bits_of(got) & compared) == want,
               fuzz::shown(text) + " with " + std::to_string(implied_decimals) + " implied decimals gave bits " +
                   std::to_string(bits_of(got)) + ", expected " + std::to_string(bits));
  }
}

// --- Read statements against the record model --------------------------------

// clang-format off
constexpr std::array kLayouts = {"(i5)",      "(i12)",        "(i1)",  "(i64)",   "(f14.0)",
                                 "(g14.0)",   "(f10.3)",      "(g7.2)", "(f64.0)", "(13x,g14.0)",
                                 "(i3,f8.2)", "(a5,i4,g9.1)", "(2x,i2,3x,f5.1,a)", "(a,i6)", "(a12,f14.0)"};
// clang-format on

const textio::LayoutAt& layout_at(std::size_t i) {
  static const std::vector<textio::LayoutAt> parsed = [] {
    std::vector<textio::LayoutAt> all;
    all.reserve(std::size(kLayouts));
    for (const char* source : kLayouts) all.emplace_back(*textio::Layout::parse(source));
    return all;
  }();
  return parsed[i];
}

// The values of one read, item by item (an item's value sits at its index).
struct Values {
  static constexpr std::size_t kTextLength = 8;
  std::array<std::int32_t, textio::Layout::kMaxItems> integers;
  std::array<float, textio::Layout::kMaxItems> reals;
  std::array<textio::FixedText<kTextLength>, textio::Layout::kMaxItems> texts;

  // Every value set to a mark that no field of the layouts gives.
  Values() {
    integers.fill(-77);
    reals.fill(-77.0F);
    texts.fill(textio::FixedText<kTextLength>("untaken"));
  }
};

// One destination per data item, of the item's kind.
std::vector<textio::Destination> destinations(const textio::Layout& layout, Values& values) {
  std::vector<textio::Destination> list;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    switch (layout[i].kind) {
      case textio::ItemKind::integer:
        list.emplace_back(values.integers[i]);
        break;
      case textio::ItemKind::real:
        list.emplace_back(values.reals[i]);
        break;
      case textio::ItemKind::text:
        list.emplace_back(values.texts[i]);
        break;
      default:
        break;
    }
  }
  return list;
}

// What reading one record must give: each data item's value, from its field
// as the model cuts it, or the message of the first field that ends the run.
struct Expectation {
  Values values;
  std::string failure;
};

Expectation expected_read(const textio::Layout& layout, std::string_view record, bool commas_end_numbers) {
  Expectation e;
  fuzz::RecordCursor cursor(record, commas_end_numbers);
  for (std::size_t i = 0; i < layout.size() && e.failure.empty(); ++i) {
    const textio::Item& item = layout[i];
    if (item.kind == textio::ItemKind::blanks) {
      cursor.skip(item.width);
    } else if (item.kind == textio::ItemKind::text) {
      e.values.texts[i].assign(cursor.text_field(item.has_width() ? item.width : Values::kTextLength));
    } else if (item.kind == textio::ItemKind::integer) {
      const ScanStatus s = textio::scan_integer(cursor.number_field(item.width), e.values.integers[i]);
      if (s != ScanStatus::ok) e.failure = s == ScanStatus::overflow ? kIntegerOverflow : kBadInteger;
    } else if (item.kind == textio::ItemKind::real) {
      if (textio::scan_real(cursor.number_field(item.width), item.digits, e.values.reals[i]) != ScanStatus::ok) {
        e.failure = kBadReal;
      }
    }
  }
  return e;
}

template <typename Detail>
void check_same_values(const Values& got, const Values& want, const Detail& detail) {
  for (std::size_t i = 0; i < textio::Layout::kMaxItems; ++i) {
    FUZZ_CHECK(got.integers[i] == want.integers[i], detail() + ", integer item " + std::to_string(i));
    FUZZ_CHECK(bits_of(got.reals[i]) == bits_of(want.reals[i]), detail() + ", real item " + std::to_string(i));
    FUZZ_CHECK(got.texts[i].view() == want.texts[i].view(), detail() + ", text item " + std::to_string(i));
  }
}

template <typename Detail>
void check_failure(const std::optional<textio::harness::RunEnded>& ended, const std::string& message,
                   const Detail& detail) {
  FUZZ_CHECK(ended && ended->how == textio::detail::EndKind::failed && ended->status == 2 && ended->message == message,
             detail() + ": expected the run to fail with \"" + message + "\", got " +
                 (ended ? "\"" + ended->message + "\"" : std::string("no end")));
}

// One record through a read statement (read takes the destinations and
// says whether it met the end of input). Returns whether the run goes on.
template <typename Read>
bool check_record(const textio::Layout& layout, std::string_view record, bool commas_end_numbers, const Read& read,
                  const char* where) {
  const Expectation want = expected_read(layout, record, commas_end_numbers);
  Values got;
  const std::vector<textio::Destination> list = destinations(layout, got);
  bool at_end = false;
  const auto ended = fuzz::run_end_of([&] { at_end = read(list); });
  const auto detail = [&] {
    return std::string(where) + ", layout " + std::string(layout.source()) + ", record " + fuzz::shown(record);
  };
  if (!want.failure.empty()) {
    check_failure(ended, want.failure, detail);
    return false;
  }
  FUZZ_CHECK(!ended, detail() + ": the run ended with \"" + (ended ? ended->message : "") + "\"");
  FUZZ_CHECK(!at_end, detail() + ": end of input before the record");
  check_same_values(got, want.values, detail);
  return true;
}

void check_memory_record(const textio::LayoutAt& at, std::string_view bytes) {
  const textio::FixedText<80> record(bytes);
  const auto read = [&](const std::vector<textio::Destination>& list) {
    textio::read_statement(record.trimmed(), at, list);
    return false;
  };
  check_record(at.layout(), record.trimmed(), false, read, "in-memory record");
}

// Every record of the stream in turn, then the end of input: end of file
// with a handler (the destinations untouched), "End of file" without one;
// after either, a further read is refused.
void check_stream(const textio::LayoutAt& at, std::string_view stream, std::int32_t unit, bool end_handler) {
  const char* where = unit == textio::kConsoleIn ? "console" : "file";
  const auto read = [&](const std::vector<textio::Destination>& list) {
    return textio::read_statement(unit, at, list, end_handler) == textio::ReadStatus::end_of_file;
  };
  if (unit == textio::kConsoleIn) {
    fuzz::feed_console(stream);
    textio::harness::reset();
  } else {
    const std::string path = fuzz::write_scratch_file("records.txt", stream);
    FUZZ_CHECK(!fuzz::run_end_of([&] { textio::open_unit(unit, path, textio::OpenStatus::old_file); }), path);
  }
  for (const std::string_view record : fuzz::split_records(stream)) {
    if (!check_record(at.layout(), record, true, read, where)) return;
  }
  const Values untouched;
  Values last;
  const std::vector<textio::Destination> list = destinations(at.layout(), last);
  bool at_end = false;
  const auto ended = fuzz::run_end_of([&] { at_end = read(list); });
  const auto detail = [&] {
    return std::string(where) + " after its last record, layout " + std::string(at.layout().source()) + ", stream " +
           fuzz::shown(stream);
  };
  if (end_handler) {
    FUZZ_CHECK(!ended && at_end, detail() + ": expected end of file");
    check_same_values(last, untouched, detail);
  } else {
    check_failure(ended, "End of file", detail);
  }
  check_failure(fuzz::run_end_of([&] { read(list); }), kPastEnd, detail);
}

}  // namespace

// The last input byte picks the check: 0 the converters on the rest as one
// field, 1 round trips, 2 an in-memory record, 3 a file, 4 the console; the
// byte before it picks the layout of the record reads, and for a file the
// byte before that a blank line put first (block_edge_filler).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int check = in.ConsumeIntegralInRange(0, 4);
  switch (check) {
    case 0: {
      const int implied_decimals = in.ConsumeIntegralInRange(0, 12);
      const std::string field = in.ConsumeRemainingBytesAsString();
      check_integer_field(field);
      check_real_field(field, implied_decimals);
      // Many implied decimals, where they decide whether the exponent is
      // still in range.
      check_real_field(field, 9987 + implied_decimals);
      break;
    }
    case 1:
      check_integer_round_trip(in);
      check_real_round_trip(in);
      break;
    default: {
      const textio::LayoutAt& at = layout_at(in.ConsumeIntegralInRange<std::size_t>(0, kLayouts.size() - 1));
      if (check == 2) {
        check_memory_record(at, in.ConsumeRemainingBytesAsString());
      } else if (check == 3) {
        const std::string filler = fuzz::block_edge_filler(in.ConsumeIntegral<std::uint8_t>());
        check_stream(at, filler + in.ConsumeRemainingBytesAsString(), kFileUnit, true);
      } else {
        std::string bytes = in.ConsumeRemainingBytesAsString();
        if (bytes.size() > fuzz::kMaxConsoleFeed) bytes.resize(fuzz::kMaxConsoleFeed);
        check_stream(at, bytes, textio::kConsoleIn, false);
      }
      break;
    }
  }
  textio::harness::reset();
  return 0;
}
