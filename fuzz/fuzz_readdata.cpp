// colmerge's data line reader on any series file content (a file unit in the
// scratch folder, harness on): every line split into X, Y and Z as the model
// splits it, each value the one the real-field converter gives its field, a
// bad field ending the run with the floating point message, and the end of
// the file reported once and then refused.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "colmerge/readdata.hpp"
#include "fuzz_check.hpp"
#include "record_model.hpp"
#include "run_end.hpp"
#include "scratch_folder.hpp"
#include "textio/field_scan.hpp"
#include "textio/fixed_text.hpp"
#include "textio/units.hpp"

namespace {

constexpr std::int32_t kUnit = 10;

const std::string kBadReal = "Bad value during floating point read";
const std::string kPastEnd = "Sequential READ or WRITE not allowed after EOF marker, possibly use REWIND or BACKSPACE";

bool is_separator(char c) { return c == '\t' || c == ',' || c == ' '; }

// The first three fields of a line: runs of characters that are not tabs,
// commas or blanks. An absent field stays empty (it gives 0).
std::array<std::string_view, 3> first_fields(std::string_view line) {
  std::array<std::string_view, 3> fields{};
  std::size_t at = 0;
  for (std::string_view& field : fields) {
    while (at < line.size() && is_separator(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !is_separator(line[at])) ++at;
    field = line.substr(start, at - start);
  }
  return fields;
}

// Reads one line; gives false when the run ended, as it must, on a bad field.
bool check_line(std::string_view line) {
  std::array<float, 3> want{};
  bool bad = false;
  for (std::size_t i = 0; i < 3 && !bad; ++i) {
    const std::string_view field = first_fields(textio::trimmed(line))[i];
    bad = textio::scan_real(field, 0, want[i]) != textio::ScanStatus::ok;
  }
  std::optional<colmerge::Point> point;
  const auto ended = fuzz::run_end_of([&] { point = colmerge::readdata(kUnit); });
  const auto detail = [&] { return "line " + fuzz::shown(line); };
  if (bad) {
    FUZZ_CHECK(ended && ended->status == 2 && ended->message == kBadReal,
               detail() + ": expected the floating point message, got " + (ended ? ended->message : "no end"));
    return false;
  }
  FUZZ_CHECK(!ended, detail() + ": the run ended with " + (ended ? ended->message : ""));
  FUZZ_CHECK(point.has_value(), detail() + ": no point");
  const std::array<float, 3> got{point->x, point->y, point->z};
  for (std::size_t i = 0; i < 3; ++i) {
    FUZZ_CHECK(std::bit_cast<std::uint32_t>(got[i]) == std::bit_cast<std::uint32_t>(want[i]),
               detail() + ": value " + std::to_string(i) + " has bits " +
                   std::to_string(std::bit_cast<std::uint32_t>(got[i])));
  }
  return true;
}

}  // namespace

// The last input byte puts a blank line first (block_edge_filler); the rest
// is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string content =
      fuzz::block_edge_filler(data[size - 1]) + std::string(reinterpret_cast<const char*>(data), size - 1);
  const std::string path = fuzz::write_scratch_file("series0001.DAT", content);
  FUZZ_CHECK(!fuzz::run_end_of([&] { textio::open_unit(kUnit, path, textio::OpenStatus::old_file); }), path);
  bool going = true;
  for (const std::string_view line : fuzz::split_records(content)) {
    going = check_line(line);
    if (!going) break;
  }
  if (going) {
    std::optional<colmerge::Point> point{colmerge::Point{}};
    const auto detail = [&] { return "after the last line of " + fuzz::shown(content); };
    FUZZ_CHECK(!fuzz::run_end_of([&] { point = colmerge::readdata(kUnit); }), detail());
    FUZZ_CHECK(!point.has_value(), detail());
    const auto again = fuzz::run_end_of([&] { point = colmerge::readdata(kUnit); });
    FUZZ_CHECK(again && again->message == kPastEnd, detail() + ", read again");
  }
  textio::harness::reset();
  return 0;
}
