// colplot's charts at printed sizes read as a reader sees them: the words
// pdftotext finds in the PDF, with their boxes, at sizes from 70 x 50 mm to
// 183 x 100 mm, with one table and with three of long stems, a long title
// and axis titles, and with two or three marked runs and their labels:
// every word on the page, no two words over each other, and no word
// smaller than the font size asked for allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chart_readers.hpp"
#include "colplot_inputs.hpp"
#include "colplot_made_table.hpp"
#include "colplot_support.hpp"
#include "process.hpp"
#include "required_tool.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::colplot;
using testsupport::flat_table;
using testsupport::run_process;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

struct Word {
  std::string text;
  double left, top, right, bottom;
};

struct Page {
  double width = 0;
  double height = 0;
  std::vector<Word> words;
};

double attribute(const std::string& element, const std::string& name) {
  const auto at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return -1;
  return std::stod(element.substr(at + name.size() + 3));
}

// The page and its words from pdftotext -bbox's XHTML.
Page read_page(const std::string& pdftotext, const fs::path& pdf) {
  RunOptions options;
  options.args = {"-bbox", pdf.string(), "-"};
  const RunResult result = run_process(pdftotext, options);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  const std::string& xhtml = result.out;
  Page page;
  const auto page_at = xhtml.find("<page ");
  if (page_at == std::string::npos) return page;
  const std::string page_tag = xhtml.substr(page_at, xhtml.find('>', page_at) - page_at);
  page.width = attribute(page_tag, "width");
  page.height = attribute(page_tag, "height");
  for (auto at = xhtml.find("<word "); at != std::string::npos; at = xhtml.find("<word ", at + 1)) {
    const auto end = xhtml.find('>', at);
    const std::string tag = xhtml.substr(at, end - at);
    const auto close = xhtml.find("</word>", end);
    page.words.push_back({xhtml.substr(end + 1, close - end - 1), attribute(tag, "xMin"), attribute(tag, "yMin"),
                          attribute(tag, "xMax"), attribute(tag, "yMax")});
  }
  return page;
}

// Boxes that share more than a hair (pdftotext's boxes of neighbouring
// glyph runs may touch).
bool overlap(const Word& a, const Word& b) {
  constexpr double kHair = 0.05;
  return a.left + kHair < b.right && b.left + kHair < a.right && a.top + kHair < b.bottom && b.top + kHair < a.bottom;
}

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

// The size of a word's glyphs across its line: its box's height, or its
// width for a word of the turned Y axis title (of several characters,
// taller than wide).
double glyph_height(const Word& word) {
  const double width = word.right - word.left;
  const double height = word.bottom - word.top;
  return characters(word.text) > 1 && height > width ? width : height;
}

// Every word on the page, none over another, none shorter than 0.9 of the
// font size.
void expect_legible(const Page& page, double font_size, const std::string& what) {
  ASSERT_FALSE(page.words.empty()) << what;
  const Word* smallest = &page.words.front();
  for (std::size_t i = 0; i < page.words.size(); ++i) {
    const Word& a = page.words[i];
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= page.width && a.bottom <= page.height)
        << what << ": '" << a.text << "' leaves the page at " << a.left << ", " << a.top << ", " << a.right << ", "
        << a.bottom;
    if (glyph_height(a) < glyph_height(*smallest)) smallest = &a;
    for (std::size_t j = i + 1; j < page.words.size(); ++j) {
      EXPECT_FALSE(overlap(a, page.words[j])) << what << ": '" << a.text << "' over '" << page.words[j].text << "'";
    }
  }
  EXPECT_GE(glyph_height(*smallest), 0.9 * font_size) << what << ": '" << smallest->text << "'";
}

// Three tables with long stems in a fresh folder.
struct LongStems {
  TempDir dir;
  LongStems() {
    write_file(dir / "All_control_binding_replicate.txt", flat_table("ctrl", 2, 4));
    write_file(dir / "All_inhibitor_binding_replicate.txt", flat_table("inh", 40, 60));
    write_file(dir / "All_agonist_binding_replicate.txt", flat_table("ago", 600, 800));
    // Axes of many long tick labels: X and Y 0.0001 to 0.0008, seven steps of
    // 0.0001 where there is room.
    write_file(dir / "All_wide_ticks.txt",
               testsupport::made_table_text({"0.00011", "0.0003", "0.0005", "0.0007", "0.00078"},
                                            {{"w0001", {"0.00011", "0.0003", "0.0005", "0.0007", "0.00078"}},
                                             {"w0002", {"0.00012", "0.0004", "0.0006", "0.0007", "0.00077"}}},
                                            {"0.00011", "0.0003", "0.0005", "0.0007", "0.00078"},
                                            {"0.00001", "0.0001", "0.0001", "0.0001", "0.00001"}));
    // Four runs that cross one another near the middle, three of them
    // marked by the test.
    write_file(dir / "All_crossing.txt", testsupport::made_table_text({"0", "1", "2", "3", "4"},
                                                                      {{"cross0001", {"1", "2", "3", "4", "5"}},
                                                                       {"cross0002", {"5", "4", "3", "2", "1"}},
                                                                       {"cross0003", {"3", "3.5", "3", "2.5", "3"}},
                                                                       {"cross0004", {"2", "2.5", "3.5", "3", "2"}}},
                                                                      {"2.75", "3", "3.125", "2.875", "2.75"},
                                                                      {"1.7", "0.8", "0.25", "0.85", "1.7"}));
  }
};

const std::vector<std::string> kTitles = {"--title",  "Saturation binding of the labelled ligand at 37 C",
                                          "--xlabel", "time after adding the ligand (min)",
                                          "--ylabel", "bound (fmol/mg)"};

struct SizeCase {
  const char* size;
  const char* font_size;
  double points;
};

const SizeCase kSizes[] = {
    {"70x50mm", "7", 7}, {"89x60mm", "7", 7}, {"89x60mm", "5", 5}, {"120x80mm", "8", 8}, {"183x100mm", "7", 7},
};

// One way to draw a chart: its inputs and options, and how a failure names
// it.
struct Variant {
  std::vector<std::string> args;
  std::string what;
};

// Draws each variant in dir with the long titles and the SEM band at every
// size of kSizes, as a PDF, and checks that a reader can read every word.
void expect_legible_at_every_size(const std::string& pdftotext, const fs::path& dir,
                                  const std::vector<Variant>& variants) {
  for (const SizeCase& c : kSizes) {
    for (const Variant& variant : variants) {
      std::vector<std::string> args = variant.args;
      args.insert(args.end(), kTitles.begin(), kTitles.end());
      args.insert(args.end(), {"--band", "sem", "--size", c.size, "--font-size", c.font_size, "-o", "c.pdf"});
      const std::string what = std::string(c.size) + " at " + c.font_size + " pt, " + variant.what;
      const RunResult result = colplot(dir, args);
      ASSERT_EQ(result.exit_code, 0) << what << ": " << result.err;
      expect_legible(read_page(pdftotext, dir / "c.pdf"), c.points, what);
    }
  }
}

TEST(ColplotLegibility, WordsStayOnThePageApartAndAtTheirSize) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdftotext, "pdftotext");
  LongStems stems;
  expect_legible_at_every_size(pdftotext, stems.dir.path(),
                               {{{"All_control_binding_replicate.txt"}, "1 table(s)"},
                                {{"All_control_binding_replicate.txt", "All_inhibitor_binding_replicate.txt",
                                  "All_agonist_binding_replicate.txt"},
                                 "3 table(s)"},
                                {{"All_wide_ticks.txt"}, "1 table(s)"}});
}

TEST(ColplotLegibility, MarkedRunsLabelsStayOnThePageAndApart) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdftotext, "pdftotext");
  LongStems stems;
  expect_legible_at_every_size(
      pdftotext, stems.dir.path(),
      {{{"All_crossing.txt", "--mark", "cross0001", "--mark", "cross0002"}, "2 marks"},
       {{"All_crossing.txt", "--mark", "cross0001", "--mark", "cross0002", "--mark", "cross0003"}, "3 marks"}});
}

TEST(ColplotLegibility, FitsChartWordsStayOnThePageAndApart) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdftotext, "pdftotext");
  TempDir dir;
  write_file(dir / "wsspickP.OUT", testsupport::excerpts(testsupport::kFits));
  for (const SizeCase& c : kSizes) {
    const RunResult result = colplot(
        dir.path(), {"wsspickP.OUT", "--within", "5", "--size", c.size, "--font-size", c.font_size, "-o", "f.pdf"});
    ASSERT_EQ(result.exit_code, 0) << c.size << ": " << result.err;
    expect_legible(read_page(pdftotext, dir / "f.pdf"), c.points, c.size);
  }
}

}  // namespace
