// Layouts parsed at run time from any text. A layout that parses is well
// formed (its items and literal texts lie inside it), and a write statement
// with a few values of any kinds into an 80-column in-memory record either
// fills the record or ends the run with "End of record"; the same write to
// a file gives the same text. Reading the record and the file back with the
// layout ends, at worst, with a bad-value message.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.hpp"
#include "run_end.hpp"
#include "scratch_folder.hpp"
#include "textio/field_format.hpp"
#include "textio/io.hpp"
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

// Whether the write ends with an open record: a "$" met before the write
// stops at the first data item that finds no value left.
bool ends_open(const textio::Layout& layout, std::size_t value_count) {
  bool open = false;
  std::size_t used = 0;
  for (const textio::Item& item : layout) {
    if (item.takes_value() && used++ == value_count) break;
    open = open || item.kind == textio::ItemKind::open_end;
  }
  return open;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Up to four values, each an integer, a real or a text; then the layout.
  const auto value_count = in.ConsumeIntegralInRange<std::size_t>(0, 4);
  std::array<std::string, 4> texts;
  std::vector<textio::Value> values;
  for (std::size_t i = 0; i < value_count; ++i) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0: values.emplace_back(in.ConsumeIntegral<std::int32_t>()); break;
      case 1: values.emplace_back(std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>())); break;
      default:
        texts[i] = in.ConsumeRandomLengthString(100);
        values.emplace_back(std::string_view(texts[i]));
        break;
    }
  }
  const std::string source = in.ConsumeRemainingBytesAsString();
  const std::optional<textio::Layout> layout = textio::Layout::parse(source);
  if (!layout) return 0;
  check_items(*layout);
  const textio::LayoutAt at(*layout);
  const auto what = [&] { return "layout " + fuzz::shown(source); };

  textio::FixedText<kRecordLength> record;
  const auto memory_end = fuzz::run_end_of([&] { textio::write_statement(record.span(), at, values); });
  FUZZ_CHECK(!memory_end || memory_end->message == "End of record",
             what() + ": the in-memory write ended the run with \"" + memory_end->message + "\"");

  const std::string path = fuzz::write_scratch_file("layout.txt", "");
  const auto file_end = fuzz::run_end_of([&] {
    textio::open_unit(kFileUnit, path, textio::OpenStatus::old_file);
    textio::write_statement(kFileUnit, at, values);
    textio::close_unit(kFileUnit);
  });
  FUZZ_CHECK(!file_end, what() + ": the file write ended the run with \"" + (file_end ? file_end->message : "") + "\"");
  const std::string written = fuzz::read_file(path);
  if (!memory_end) {
    // One record, no longer than the in-memory one, and the same text.
    const std::string line_end = ends_open(*layout, values.size()) ? "" : "\n";
    const std::string body = written.substr(0, written.size() - std::min(written.size(), line_end.size()));
    FUZZ_CHECK(body.size() <= kRecordLength && body + line_end == written &&
                   body + std::string(kRecordLength - std::min(body.size(), kRecordLength), ' ') == record.view(),
               what() + ": file " + fuzz::shown(written) + ", in-memory record " + fuzz::shown(record.view()));
  }

  check_read_back(*layout, [&](const std::vector<textio::Destination>& list) {
    textio::read_statement(record.trimmed(), at, list);
  }, "reading the in-memory record");
  check_read_back(*layout, [&](const std::vector<textio::Destination>& list) {
    textio::open_unit(kFileUnit, path, textio::OpenStatus::old_file);
    while (textio::read_statement(kFileUnit, at, list, true) == textio::ReadStatus::done) {
    }
  }, "reading the file");
  textio::harness::reset();
  return 0;
}
