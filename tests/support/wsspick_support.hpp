// Helpers for the wsspick end-to-end tests: a scratch folder with a `bbedit`
// stand-in first on PATH, runs of the real program in it, reports built line
// by line, and the console texts the expected bytes are made of, built on
// the shared ones of program_texts.hpp.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "process.hpp"
#include "program_texts.hpp"

namespace testsupport {

namespace fs = std::filesystem;

inline const std::string kColumnHeader = kColumnHeaderLine + "\n";
// The percentage prompt begins with a record end: an empty line after a
// closed line, or the end of a prompt line still open.
inline const std::string kPercentAsked = "\n" + kPercentPrompt;
// What the bbedit stand-in prints, so the console shows when it ran.
inline const std::string kEditorRan = "[bbedit BEST.OUT]\n";
// The closing prompt on a line of its own.
inline const std::string kClosingLines = "\n" + kClosingPrompt + "\n";

inline std::string missing_message(std::string_view name) {
  return "\nThis .OUT file (" + std::string(name) + ") does not exist in this directory\n\n";
}
inline std::string working_file_message(std::string_view name) {
  return "\nThis .OUT file (" + std::string(name) + ") is one of the files wsspick writes\n\n";
}
inline std::string not_normal_fit_message(std::string_view given) {
  return " This file, " + std::string(given) + ".OUT, does not appear to have resulted from a normal fit\n\n";
}

// The text cut or blank-padded to width columns.
inline std::string pad(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.append(width - out.size(), ' ');
  return out;
}

// A fit number in three columns, asterisks when it needs more.
inline std::string three_columns(int n, char fill) {
  std::string digits = std::to_string(n);
  if (digits.size() > 3) return "***";
  return std::string(3 - digits.size(), fill) + digits;
}

// A console fit line; wss and best are the 14-column fields as written.
inline std::string fit_line(int n, bool marked, std::string_view wss, std::string_view best) {
  return " The WSS(" + three_columns(n, ' ') + (marked ? "*" : " ") + ") is " + std::string(wss) + "," +
         std::string(best) + "\n";
}

// The band line with the 10-column percentage field as written, and the rest
// of the run after it.
inline std::string run_end(std::string_view percent_field, int count) {
  std::string n = std::to_string(count);
  return "\n WSS within " + std::string(percent_field) + "% of best " + std::string(5 - n.size(), ' ') + n + "\n" +
         kEditorRan + kClosingLines;
}

// Lines as a block file holds them: each exactly 80 characters and a line feed.
inline std::string block_file(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += pad(line, 80) + "\n";
  return out;
}

// A report, line by line. fit() lays out one fit: "Final WSS" with the value
// in columns 14 to 27, then `above` - 1 other lines, the parameter-section
// line, four lines, one line holding ")" and one that ends the excerpt.
struct Report {
  std::vector<std::string> lines;

  Report& line(std::string text) {
    lines.push_back(std::move(text));
    return *this;
  }
  Report& block(std::string_view title = "next fit") {
    return line(" FINAL OUTPUT FROM Fitrun   " + std::string(title));
  }
  Report& wss_line(std::string_view wss) { return line(" Final WSS = " + pad_left(wss, 14) + "  (weighted)"); }
  Report& fit(std::string_view wss, int above = 8) {
    wss_line(wss);
    for (int i = 1; i < above; ++i) line("  statistics line " + std::to_string(i));
    return parameters();
  }
  Report& parameters() {
    line(" Model and Parameter Definition");
    for (int i = 1; i <= 4; ++i) line("  model line " + std::to_string(i));
    line("  k1 (per s)   0.25");
    return line("  end of parameters");
  }
  std::size_t size() const { return lines.size(); }
  // Lines first to last, counted from 1.
  std::vector<std::string> range(std::size_t first, std::size_t last) const {
    return {lines.begin() + static_cast<std::ptrdiff_t>(first - 1), lines.begin() + static_cast<std::ptrdiff_t>(last)};
  }
  std::string text(std::string_view line_end = "\n") const {
    std::string out;
    for (const auto& l : lines) out += l + std::string(line_end);
    return out;
  }

  static std::string pad_left(std::string_view text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
  }
};

// The excerpt of a fit laid out by Report::fit: the header with the number
// (three digits) and the 14-column WSS field, then the six lines after the
// parameter-section line as 38 columns each.
inline std::string fit_excerpt(int n, std::string_view wss_field) {
  std::string out =
      " Model and Parameter Definition (" + three_columns(n, '0') + ") WSS =" + std::string(wss_field) + "\n";
  for (int i = 1; i <= 4; ++i) out += pad("  model line " + std::to_string(i), 38) + "\n";
  out += pad("  k1 (per s)   0.25", 38) + "\n";
  out += pad("  end of parameters", 38) + "\n";
  return out;
}

// A scratch folder to run wsspick in, with the bbedit stand-in on PATH.
class Folder {
 public:
  Folder() {
    fs::create_directory(tools_);
    testsupport::write_script(tools_ / "bbedit", "#!/bin/sh\necho \"[bbedit $*]\"\n");
  }

  // Writes the report as fit.OUT and runs wsspick on it.
  testsupport::RunResult run_on(const Report& report, std::vector<std::string> args = {"fit", "5"},
                                std::string input = "\n") const {
    write("fit.OUT", report.text());
    return run(std::move(args), std::move(input));
  }

  testsupport::RunResult run(std::vector<std::string> args, std::string input) const {
    testsupport::RunOptions options;
    options.args = std::move(args);
    options.input = std::move(input);
    options.cwd = dir_.path();
    options.prepend_path = tools_.string();
    options.timeout_seconds = 30;
    return testsupport::run_process(PROGRAM_wsspick, options);
  }

  fs::path path(const std::string& name) const { return dir_ / name; }
  void write(const std::string& name, const std::string& content) const {
    testsupport::write_file(path(name), content);
  }
  std::string read(const std::string& name) const { return testsupport::read_file(path(name)); }
  bool exists(const std::string& name) const { return fs::exists(fs::symlink_status(path(name))); }

 private:
  testsupport::TempDir dir_;
  fs::path tools_ = dir_ / "tools";
};

}  // namespace testsupport
