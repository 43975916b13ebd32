// Start-up and series naming: the banner, the first name, the stem and the
// names made from it, the table file, the file count, and the name and
// console line of each series file.
#include "cli/program_versions.hpp"
#include "colmerge/stem.hpp"
#include "steps.hpp"
#include "textio/files.hpp"
#include "textio/records.hpp"
#include "textio/run.hpp"
#include "textio/units.hpp"
#include "textio/working_files.hpp"

namespace colmerge {
namespace {

using textio::kConsoleIn;
using textio::kConsoleOut;

Name read_first_name(std::int32_t argument_total) {
  Name first_name;
  if (argument_total >= 1) {
    textio::get_argument(1, first_name);
    return first_name;
  }
  textio::write_layout(kConsoleOut, "('Enter the first DAT file name ',$)");
  textio::read_record(kConsoleIn, "(a)", first_name);
  return first_name;
}

// Argument 2, when given, is read once. A count outside 2..9999 is then asked
// for at the console as when no second argument is given: reading the same
// argument again could never bring it into range.
std::int32_t read_file_count(std::int32_t argument_total) {
  bool from_argument = argument_total >= 2;
  std::int32_t count = 0;
  do {
    if (from_argument) {
      from_argument = false;
      // Its first 40 characters, read as the typed reply would be.
      textio::read_argument_as_reply<40>(2, "(i5)", count);
    } else {
      textio::write_layout(kConsoleOut, "(/,'Enter the number of DAT files ',$)");
      textio::read_record(kConsoleIn, "(i5)", count);
    }
  } while (count < kMinFiles || count > kMaxFiles);
  return count;
}

}  // namespace

Series start_up() {
  textio::write_layout(kConsoleOut,
                       "(/,'colmerge v" COLMERGE_VERSION "  merges a numbered series of .DAT files into one table',/)");
  const std::int32_t argument_total = textio::argument_count();
  Series series;
  series.first_name = read_first_name(argument_total);
  series.stem_length = static_cast<std::size_t>(stem_length(series.first_name));
  Name prefix;
  prefix.assign(series.stem());
  series.table_name.assign({"All_", series.stem(), ".txt"});
  series.copy_name.assign({"All_", series.stem(), ".csv"});
  // Runs of one stem in one folder take turns with the table and its copy.
  textio::claim_working_files({series.table_name, series.copy_name},
                              "('Waiting for another colmerge run in this folder to finish with ',a)",
                              series.table_name.trimmed());
  // Opened before any series file is looked for: a run that stops at a
  // missing first file has still created the table, empty.
  textio::open_unit(kTableUnit, series.table_name, textio::OpenStatus::unknown);
  textio::write_layout(kConsoleOut, "(/,'The prefix is ',a,/)", prefix);
  series.file_count = read_file_count(argument_total);
  return series;
}

SeriesFile name_series_file(const Series& series, std::int32_t number) {
  textio::FixedText<4> counter;
  textio::write_layout(counter, "(i4.4)", number);
  SeriesFile file;
  file.name.assign({series.stem(), counter, ".DAT"});
  file.label.assign({series.stem(), counter});
  textio::write_layout(kConsoleOut, "('Input file ',i5,' is ',a)", number, file.name);
  if (number == 1 && !textio::file_exists(file.name)) {
    textio::write_layout(kConsoleOut,
                         "('The first .DAT file (',a,                                 "
                         "') does not exist in this directory',/)",
                         file.name.trimmed());
    textio::stop_run(1);
  }
  return file;
}

}  // namespace colmerge
