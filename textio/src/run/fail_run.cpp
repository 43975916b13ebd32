// The failure funnel (failure/failure.hpp) and the reports of a run's fatal
// ends: where the failure stands, its message and the call listing.
#include <cerrno>
#include <cstring>
#include <string>

#include "diagnostics/base_name.hpp"
#include "diagnostics/fixed_line.hpp"
#include "diagnostics/quoted_field.hpp"
#include "diagnostics/write_stderr.hpp"
#include "failure/failure.hpp"
#include "listing/call_listing.hpp"
#include "run/end_run.hpp"
#include "unit/unit.hpp"

namespace textio::detail {
namespace {

// What stands between a fatal message and its call listing.
constexpr std::string_view kListingHeading = "\n\nError termination. Backtrace:\n";

// The locus line and the labelled message of a fatal error.
std::string fatal_text(std::string_view message, const Unit* unit, const Site& site, const DataSource& source,
                       const std::string_view* field) {
  std::string text = "At ";
  if (site.file != nullptr) {
    text += base_name(site.file);
    text += ':';
    text += std::to_string(site.line);
  } else {
    text += "the end of the run";
  }
  // Where in the data: the file an in-memory record came from, the line, and
  // the field that could not be converted.
  if (!source.file.empty()) {
    text += ", file '";
    text += source.file;
    text += '\'';
  }
  if (source.line > 0) {
    text += ", line ";
    text += std::to_string(source.line);
  }
  if (field != nullptr) {
    text += ", field '";
    text += quoted_field(*field);
    text += '\'';
  }
  if (unit != nullptr && unit->number > 0) {
    text += " (unit ";
    text += std::to_string(unit->number);
    if (!unit->name.empty()) {
      text += ", file '";
      text += unit->name;
      text += '\'';
    }
    text += ')';
  }
  text += "\nRuntime error: ";
  text += message;
  text += kListingHeading;
  return text;
}

}  // namespace

void write_failure_report(const RunEnd& end) {
  write_stderr(fatal_text(end.message, end.unit, end.site, end.source, end.field));
  write_call_listing();
}

void write_out_of_memory_report(std::string_view message) {
  FixedLine text;
  text.add("Operating system error: ");
  text.add(std::strerror(ENOMEM));
  text.add("\n");
  text.add(message);
  text.add(kListingHeading.substr(0, kListingHeading.size() - 1));
  write_stderr(text.finished());
  write_call_listing();
}

void fail_run(std::string_view message, const Unit* unit, const Site& site, const DataSource& source,
              const std::string_view* field) {
  end_run({EndKind::failed, 2, message, unit, site, source, field});
}

void fail_run(std::string_view message, std::int32_t unit_number, const Site& site) {
  const Unit* unit = find_unit(unit_number);
  if (unit != nullptr || unit_number <= 0) fail_run(message, unit, site);
  // A number that is not connected: the locus names it alone.
  Unit stand_in;
  stand_in.number = unit_number;
  fail_run(message, &stand_in, site);
}

std::string cannot_message(std::string_view verb, std::string_view name, int error) {
  std::string text = "Cannot ";
  text += verb;
  text += " file '";
  text += name;
  text += "': ";
  text += std::strerror(error);
  return text;
}

void io_failure(const Unit& unit, int error, StatementAccess access, const Site& site) {
  // After a reported failure another one only makes the status 2; no text is
  // made for it, as memory may have run out.
  if (run_state().failure_reported) end_run({EndKind::failed, 2});
  fail_run(cannot_message(access == StatementAccess::read ? "read from" : "write to", unit.name, error), &unit, site);
}

}  // namespace textio::detail
