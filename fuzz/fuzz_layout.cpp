// Layouts parsed at run time from any text. A layout that parses is well
// formed (its items and literal texts lie inside it). A write whose values do
// not fit the layout (by a model that reads the layout's text itself) ends
// the run with "Layout '...' does not match its values"; one with a value of
// each item's kind into an 80-column in-memory record either fills the
// record or ends the run with "End of record", and
// the same write to a file gives the same text. Reading the record and the
// file back with the layout ends, at worst, with a bad-value message.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "run_end.hpp"
#include "scratch_folder.hpp"
#include "textio/field_format.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace {

constexpr std::int32_t kFileUnit = 12;
constexpr std::size_t kRecordLength = 80;

void check_items(const textio::Layout& layout) {
  const std::string_view source = layout.source();
  FUZZ_CHECK(layout.size() <= textio::Layout::kMaxItems, fuzz::shown(source));
  for (const textio::Item& item : layout) {
    if (item.kind == textio::ItemKind::literal) {
      FUZZ_CHECK(item.text_at >= 1 && item.text_at + item.text_len < source.size(), fuzz::shown(source));
      FUZZ_CHECK(layout.quote(item) == '\'' || layout.quote(item) == '"', fuzz::shown(source));
      FUZZ_CHECK(source[item.text_at + item.text_len] == layout.quote(item), fuzz::shown(source));
    }
    if (item.kind == textio::ItemKind::integer || item.kind == textio::ItemKind::real) {
      FUZZ_CHECK(item.width >= 1 && item.width <= textio::kMaxFieldWidth, fuzz::shown(source));
    }
  }
}

// Whether the write ends with an open record: a "$" anywhere.
bool ends_open(const textio::Layout& layout) {
  for (const textio::Item& item : layout) {
    if (item.kind == textio::ItemKind::open_end) return true;
  }
  return false;
}

// The kinds of value a layout asks for, in order, read from its text alone:
// outside quotes the letter A asks for a text, I for an integer, G and F for
// a real, and nothing else asks for a value. Only a layout that parsed comes
// here, so there are no other letters outside quotes. A doubled quote inside
// a literal ends it and starts another at once, which asks for nothing.
std::vector<textio::ValueKind> kinds_asked(std::string_view source) {
  std::vector<textio::ValueKind> kinds;
  char open_quote = 0;
  for (const char c : source) {
    if (open_quote != 0) {
      if (c == open_quote) open_quote = 0;
    } else if (c == '\'' || c == '"') {
      open_quote = c;
    } else if (c == 'a' || c == 'A') {
      kinds.push_back(textio::ValueKind::text);
    } else if (c == 'i' || c == 'I') {
      kinds.push_back(textio::ValueKind::integer);
    } else if (c == 'g' || c == 'G' || c == 'f' || c == 'F') {
      kinds.push_back(textio::ValueKind::real);
    }
  }
  return kinds;
}

// Whether the values fit the layout's text: as many as it asks for, each of
// the kind asked for at its place.
bool fits(std::string_view source, const std::vector<textio::Value>& values) {
  const std::vector<textio::ValueKind> asked = kinds_asked(source);
  if (asked.size() != values.size()) return false;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (values[i].kind != asked[i]) return false;
  }
  return true;
}

// One value per data item, of its kind: the given values of that kind in
// turn, over again when they run out, or 0, 0.0 or an empty text when there
// is none of that kind.
std::vector<textio::Value> values_for(const textio::Layout& layout, const std::vector<textio::Value>& given) {
  std::vector<textio::Value> out;
  std::array<std::size_t, 3> taken{};
  for (const textio::Item& item : layout) {
    if (!item.takes_value()) continue;
    const textio::ValueKind kind = item.kind == textio::ItemKind::text      ? textio::ValueKind::text
                                   : item.kind == textio::ItemKind::integer ? textio::ValueKind::integer
                                                                            : textio::ValueKind::real;
    std::vector<textio::Value> of_kind;
    for (const textio::Value& v : given) {
      if (v.kind == kind) of_kind.push_back(v);
    }
    if (!of_kind.empty()) {
      std::size_t& n = taken[static_cast<std::size_t>(kind)];
      out.push_back(of_kind[n++ % of_kind.size()]);
    } else if (kind == textio::ValueKind::text) {
      out.emplace_back(std::string_view{});
    } else if (kind == textio::ValueKind::integer) {
      out.emplace_back(std::int32_t{0});
    } else {
      out.emplace_back(0.0F);
    }
  }
  return out;
}

// Reads with one destination of the item's kind per data item; a field may
// be a bad value, nothing else may end the run.
template <typename Read>
void check_read_back(const textio::Layout& layout, const Read& read, const std::string& what) {
  std::array<std::int32_t, textio::Layout::kMaxItems> integers{};
  std::array<float, textio::Layout::kMaxItems> reals{};
  std::array<textio::FixedText<8>, textio::Layout::kMaxItems> texts{};
  std::vector<textio::Destination> list;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i].kind == textio::ItemKind::integer) list.emplace_back(integers[i]);
    if (layout[i].kind == textio::ItemKind::real) list.emplace_back(reals[i]);
    if (layout[i].kind == textio::ItemKind::text) list.emplace_back(texts[i]);
  }
  const auto ended = fuzz::run_end_of([&] { read(list); });
  FUZZ_CHECK(!ended || ended->message == "Bad value during integer read" ||
                 ended->message == "Value overflowed during integer read" ||
                 ended->message == "Bad value during floating point read",
             what + " ended the run with \"" + ended->message + "\", layout " + fuzz::shown(layout.source()));
}

// Up to four values, each an integer, a real or a text; a text's bytes are
// kept in texts, which outlives the values.
std::vector<textio::Value> consume_values(FuzzedDataProvider& in, std::array<std::string, 4>& texts) {
  const auto value_count = in.ConsumeIntegralInRange<std::size_t>(0, 4);
  std::vector<textio::Value> given;
  for (std::size_t i = 0; i < value_count; ++i) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0:
        given.emplace_back(in.ConsumeIntegral<std::int32_t>());
        break;
      case 1:
        given.emplace_back(std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>()));
        break;
      default:
        texts[i] = in.ConsumeRandomLengthString(100);
        given.emplace_back(std::string_view(texts[i]));
        break;
    }
  }
  return given;
}

// The values as given, into the in-memory record: values that fit end the
// run at worst at the record's end, others with the mismatch.
void check_given_write(const std::string& source, const textio::LayoutAt& at, const std::vector<textio::Value>& given,
                       textio::FixedText<kRecordLength>& record) {
  const std::string what = "layout " + fuzz::shown(source);
  const std::string mismatch = "Layout '" + source + "' does not match its values";
  const auto given_end = fuzz::run_end_of([&] { textio::write_statement(record.span(), at, given); });
  if (fits(source, given)) {
    FUZZ_CHECK(!given_end || given_end->message == "End of record",
               what + ": values that fit ended the run with \"" + given_end->message + "\"");
  } else {
    FUZZ_CHECK(given_end && given_end->message == mismatch,
               what + ": values that do not fit ended the run with \"" + (given_end ? given_end->message : "") + "\"");
  }
}

// The values of the layout's kinds, into the in-memory record and into a
// file, which must then hold the same text; gives the file's path.
std::string check_fitting_writes(const std::string& source, const textio::Layout& layout, const textio::LayoutAt& at,
                                 const std::vector<textio::Value>& values, textio::FixedText<kRecordLength>& record) {
  const auto what = [&] { return "layout " + fuzz::shown(source); };
  const auto memory_end = fuzz::run_end_of([&] { textio::write_statement(record.span(), at, values); });
  FUZZ_CHECK(!memory_end || memory_end->message == "End of record",
             what() + ": the in-memory write ended the run with \"" + memory_end->message + "\"");

  std::string path = fuzz::write_scratch_file("layout.txt", "");
  const auto file_end = fuzz::run_end_of([&] {
    textio::open_unit(kFileUnit, path, textio::OpenStatus::old_file);
    textio::write_statement(kFileUnit, at, values);
    textio::close_unit(kFileUnit);
  });
  FUZZ_CHECK(!file_end, what() + ": the file write ended the run with \"" + (file_end ? file_end->message : "") + "\"");
  const std::string written = fuzz::read_file(path);
  if (!memory_end) {
    // One record, no longer than the in-memory one, and the same text.
    const std::string line_end = ends_open(layout) ? "" : "\n";
    const std::string body = written.substr(0, written.size() - std::min(written.size(), line_end.size()));
    FUZZ_CHECK(body.size() <= kRecordLength && body + line_end == written &&
                   body + std::string(kRecordLength - std::min(body.size(), kRecordLength), ' ') == record.view(),
               what() + ": file " + fuzz::shown(written) + ", in-memory record " + fuzz::shown(record.view()));
  }
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::array<std::string, 4> texts;
  const std::vector<textio::Value> given = consume_values(in, texts);
  const std::string source = in.ConsumeRemainingBytesAsString();
  const std::optional<textio::Layout> layout = textio::Layout::parse(source);
  if (!layout) return 0;
  check_items(*layout);
  const textio::LayoutAt at(*layout);

  textio::FixedText<kRecordLength> record;
  check_given_write(source, at, given, record);
  const std::vector<textio::Value> values = values_for(*layout, given);
  const std::string path = check_fitting_writes(source, *layout, at, values, record);

  check_read_back(
      *layout,
      [&](const std::vector<textio::Destination>& list) { textio::read_statement(record.trimmed(), at, list); },
      "reading the in-memory record");
  check_read_back(
      *layout,
      [&](const std::vector<textio::Destination>& list) {
        textio::open_unit(kFileUnit, path, textio::OpenStatus::old_file);
        while (textio::read_statement(kFileUnit, at, list, true) == textio::ReadStatus::done) {
        }
      },
      "reading the file");
  textio::harness::reset();
  return 0;
}
