// Start-up and series naming: the banner, the first name, the stem and the
// names made from it, the table file, the file count, and the name and
// console line of each series file.
#include "cli/program_versions.hpp"
#include "colmerge/stem.hpp"
#include "fields.hpp"
#include "textio/io.hpp"
#include "textio/units.hpp"

namespace colmerge {
namespace {

using textio::kConsoleIn;
using textio::kConsoleOut;

void read_first_name(Fields& f) {
  if (f.narg >= 1) {
    textio::get_argument(1, f.dname);
    return;
  }
  textio::write_layout(kConsoleOut, "('Enter the first DAT file name ',$)");
  textio::read_record(kConsoleIn, "(a)", f.dname);
}

// Argument 2, when given, is read once. A count outside 2..9999 is then asked
// for at the console as when no second argument is given: reading the same
// argument again could never bring it into range.
void read_file_count(Fields& f) {
  bool from_argument = f.narg >= 2;
  do {
    if (from_argument) {
      from_argument = false;
      textio::get_argument(2, f.kchar);
      textio::write_layout(f.int_file, "(a)", f.kchar);
      textio::read_record(f.int_file, "(i5)", f.k);
    } else {
      textio::write_layout(kConsoleOut, "(/,'Enter the number of DAT files ',$)");
      textio::read_record(kConsoleIn, "(i5)", f.k);
    }
  } while (f.k < kMinFiles || f.k > kMaxFiles);
}

}  // namespace

void start_up(Fields& f) {
  textio::write_layout(kConsoleOut,
                       "(/,'colmerge v" COLMERGE_VERSION "  merges a numbered series of .DAT files into one table',/)");
  f.narg = textio::argument_count();
  read_first_name(f);
  f.fn = stem_length(f.dname);
  assign_parts(f.fname, {f.stem()});
  assign_parts(f.fname0, {"All_", f.stem(), ".txt"});
  assign_parts(f.fname1, {"All_", f.stem(), ".csv"});
  assign_parts(f.fname2, {"All_*"});
  // Opened before any series file is looked for: a run that stops at a
  // missing first file has still created the table, empty.
  textio::open_unit(f.dat_ou, f.fname0, textio::OpenStatus::unknown);
  textio::write_layout(kConsoleOut, "(/,'The prefix is ',a,/)", f.fname);
  read_file_count(f);
}

void name_series_file(Fields& f, std::int32_t i) {
  f.i = i;
  textio::write_layout(f.mc, "(i4.4)", i);
  assign_parts(f.fname, {f.stem(), f.mc, ".DAT"});
  assign_parts(f.oname, {f.stem(), f.mc});
  textio::write_layout(kConsoleOut, "('Input file ',i5,' is ',a)", i, f.fname);
  if (i != 1) return;
  f.exist = textio::file_exists(f.fname);
  if (!f.exist) {
    textio::write_layout(kConsoleOut,
                         "('The first .DAT file (',a,                                 "
                         "') does not exist in this directory',/)",
                         f.fname.trimmed());
    textio::stop_run(1);
  }
}

}  // namespace colmerge
