// colplot's charts at a printed size: --size in each unit sets the SVG's
// size and viewBox, the PDF's page and the PNG's pixels and resolution;
// --font-size and --dpi go with --size alone; every refusal with its
// message, status 2 and no file left.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "chart_readers.hpp"
#include "colplot_inputs.hpp"
#include "colplot_support.hpp"
#include "process.hpp"
#include "required_tool.hpp"

namespace {

using testsupport::colplot;
using testsupport::excerpts;
using testsupport::files_in;
using testsupport::flat_table;
using testsupport::kFits;
using testsupport::read_file;
using testsupport::run_process;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::write_file;

const std::string kHelp = "\nTry 'colplot --help' for more information.\n";

// A table and an excerpt file in a fresh folder.
struct Inputs {
  TempDir dir;
  Inputs() {
    write_file(dir / "All_ctrl.txt", flat_table("ctrl", 2, 4));
    write_file(dir / "wsspickP.OUT", excerpts(kFits));
  }
};

struct SvgSizeCase {
  const char* size;
  std::string svg_start;  // the svg element's start tag
};

// 89 mm is 89 x 72 / 25.4 = 252.283... points, 60 mm 170.078...; 3.5 in
// 252 points, 2.4 in 172.8; 18 cm 510.236..., 10 cm 283.464...
const SvgSizeCase kSvgSizes[] = {
    {"89x60mm", R"(width="89mm" height="60mm" viewBox="0 0 252.28 170.08">)"},
    {"3.5x2.4in", R"(width="3.5in" height="2.4in" viewBox="0 0 252 172.8">)"},
    {"18x10cm", R"(width="18cm" height="10cm" viewBox="0 0 510.24 283.46">)"},
    {"200x150pt", R"(width="200pt" height="150pt" viewBox="0 0 200 150">)"},
};

TEST(ColplotSize, SvgTakesTheSizeInItsUnitAndPointsInItsViewBox) {
  Inputs inputs;
  for (const SvgSizeCase& c : kSvgSizes) {
    for (const char* input : {"All_ctrl.txt", "wsspickP.OUT"}) {
      const RunResult result = colplot(inputs.dir.path(), {input, "--size", c.size, "-o", "c.svg"});
      ASSERT_EQ(result.exit_code, 0) << c.size << input << result.err;
      EXPECT_EQ(result.out + result.err, "");
      const std::string svg = read_file(inputs.dir / "c.svg");
      const std::string start = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" " + c.svg_start;
      EXPECT_NE(svg.find(start), std::string::npos) << c.size << input << "\n" << svg.substr(0, 200);
      EXPECT_NE(svg.find("font-size=\"7\""), std::string::npos) << c.size;
    }
  }
}

struct RefusalCase {
  const char* what;
  std::vector<std::string> args;  // after All_ctrl.txt
  std::string message;
};

const std::string kSizeForm =
    "--size takes WIDTHxHEIGHT and a unit, mm, cm, in or pt, each side from 20 to 600 mm (as 89x60mm); ";

// clang-format off
const RefusalCase kRefusals[] = {
    {"no unit", {"--size", "89x60"}, kSizeForm + "'89x60' is not one"},
    {"an unknown unit", {"--size", "89x60px"}, kSizeForm + "'89x60px' is not one"},
    {"a unit on each side", {"--size", "89mmx60mm"}, kSizeForm + "'89mmx60mm' is not one"},
    {"zero", {"--size", "0x60mm"}, kSizeForm + "'0x60mm' is not one"},
    {"a negative side", {"--size", "89x-60mm"}, kSizeForm + "'89x-60mm' is not one"},
    {"text after the unit", {"--size", "89x60mmm"}, kSizeForm + "'89x60mmm' is not one"},
    {"one side only", {"--size", "89mm"}, kSizeForm + "'89mm' is not one"},
    {"a side below 20 mm", {"--size", "1.9x6cm"}, kSizeForm + "'1.9x6cm' is not one"},
    {"a side above 600 mm", {"--size", "24x10in"}, kSizeForm + "'24x10in' is not one"},
    {"a blank", {"--size", "89 x60mm"}, kSizeForm + "'89 x60mm' is not one"},
    {"--size twice", {"--size", "89x60mm", "--size", "89x60mm"}, "--size given twice"},
    {"--size without a value", {"--size"}, "--size needs a size, as 89x60mm"},
    {"a font size below 5", {"--size", "89x60mm", "--font-size", "4.5"},
     "--font-size takes a size in points from 5 to 24; '4.5' is not one"},
    {"a font size of text", {"--size", "89x60mm", "--font-size", "7pt"},
     "--font-size takes a size in points from 5 to 24; '7pt' is not one"},
    {"a dpi below 72", {"--size", "89x60mm", "-o", "c.png", "--dpi", "71"},
     "--dpi takes a whole number from 72 to 1200; '71' is not one"},
    {"a dpi with decimals", {"--size", "89x60mm", "-o", "c.png", "--dpi", "300.5"},
     "--dpi takes a whole number from 72 to 1200; '300.5' is not one"},
    {"--dpi without --size", {"-o", "c.png", "--dpi", "300"}, "--dpi fits only a chart with --size WIDTHxHEIGHT"},
    {"--dpi with an SVG", {"--size", "89x60mm", "--dpi", "300"}, "--dpi fits only a PNG chart (-o NAME.png)"},
    {"--dpi with a PDF", {"--size", "89x60mm", "-o", "c.pdf", "--dpi", "300"},
     "--dpi fits only a PNG chart (-o NAME.png)"},
    {"--font-size without --size", {"--font-size", "7"}, "--font-size fits only a chart with --size WIDTHxHEIGHT"},
    {"--scale with --size", {"--size", "89x60mm", "-o", "c.png", "--scale", "2"},
     "--scale fits only the default size; with --size, --dpi sets a PNG's pixels"},
    // 500 mm at 1200 dpi: 500 / 25.4 x 1200 = 23622.04... pixels; 100 mm 4724.40...
    {"too many pixels", {"--size", "500x100mm", "--dpi", "1200", "-o", "c.png"},
     "the PNG would be 23622 x 4724 pixels; at most 20000 a side: lower --dpi or --size"},
    // "Saturation" in bold at 8 pt: 5.973 em and a tenth, 52.56 pt, wider
    // than 20 mm (56.69 pt) less 3.5 pt on either side.
    {"a title word too wide for a small chart", {"--size", "20x20mm", "--title", "Saturation binding"},
     "no room for the title on a chart of 20x20mm at 7 pt: give a larger --size or a smaller --font-size"},
    // No axis titles, and the legend's widest entry, "average", is 4.094 em
    // and a tenth at 7 pt, 31.52 pt, which with the swatch and its gap
    // (14 and 3.5 pt) from 3.5 pt in ends at 52.52 pt, inside the 53.19 pt
    // a 20 mm page leaves: what is too small is the plot area, not a title.
    {"a plot area too small, and no axis title to blame", {"--size", "20x20mm", "--band", "none"},
     "no room for the plot area on a chart of 20x20mm at 7 pt: give a larger --size or a smaller --font-size"},
};
// clang-format on

TEST(ColplotSize, RefusalsSayWhatIsAcceptedAndLeaveNoChart) {
  Inputs inputs;
  const std::set<std::string> before = files_in(inputs.dir.path());
  for (const RefusalCase& c : kRefusals) {
    std::vector<std::string> args = {"All_ctrl.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult result = colplot(inputs.dir.path(), args);
    EXPECT_EQ(result.exit_code, 2) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(result.err, "colplot: " + c.message + kHelp) << c.what;
    EXPECT_EQ(files_in(inputs.dir.path()), before) << c.what;
  }
}

// pdfinfo prints the page's size in points to three decimals at most.
TEST(ColplotSize, PdfPageIsThePrintedSize) {
  NEED_PDF_AND_PNG();
  NEED_TOOL(pdfinfo, "pdfinfo");
  Inputs inputs;
  const std::pair<const char*, const char*> cases[] = {
      {"89x60mm", "252.283 x 170.079 pts"}, {"3.5x2.4in", "252 x 172.8 pts"}, {"18x10cm", "510.236 x 283.465 pts"}};
  for (const auto& [size, page] : cases) {
    for (const char* input : {"All_ctrl.txt", "wsspickP.OUT"}) {
      ASSERT_EQ(colplot(inputs.dir.path(), {input, "--size", size, "-o", "c.pdf"}).exit_code, 0) << size;
      RunOptions options;
      options.args = {(inputs.dir / "c.pdf").string()};
      const RunResult info = run_process(pdfinfo, options);
      ASSERT_EQ(info.exit_code, 0) << info.err;
      EXPECT_NE(info.out.find(std::string("\nPage size:       ") + page + "\n"), std::string::npos) << size << "\n"
                                                                                                    << info.out;
    }
  }
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct PngCase {
  std::vector<std::string> dpi;  // the option, if any
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t per_metre;
};

// 89 x 60 mm: at 300 dpi 1051.18... x 708.66... pixels, 11811.02... a
// metre; at 72 dpi 252.28... x 170.07..., 2834.64...; at 600 dpi
// 2102.36... x 1417.32..., 23622.04...
const PngCase kPngs[] = {
    {{}, 1051, 709, 11811},
    {{"--dpi", "72"}, 252, 170, 2835},
    {{"--dpi=600"}, 2102, 1417, 23622},
};

TEST(ColplotSize, PngHasThePixelsOfItsSizeAndItsResolution) {
  NEED_PDF_AND_PNG();
  Inputs inputs;
  for (const PngCase& c : kPngs) {
    std::vector<std::string> args = {"All_ctrl.txt", "--size", "89x60mm", "-o", "c.png"};
    args.insert(args.end(), c.dpi.begin(), c.dpi.end());
    ASSERT_EQ(colplot(inputs.dir.path(), args).exit_code, 0) << c.width;
    const std::string png = read_file(inputs.dir / "c.png");
    ASSERT_GT(png.size(), 54U);
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(big_endian(png, 16), c.width);
    EXPECT_EQ(big_endian(png, 20), c.height);
    // Right after IHDR: pHYs of 9 bytes, the same in X and Y, unit 1 (the metre).
    EXPECT_EQ(big_endian(png, 33), 9U);
    EXPECT_EQ(png.substr(37, 4), "pHYs");
    EXPECT_EQ(big_endian(png, 41), c.per_metre);
    EXPECT_EQ(big_endian(png, 45), c.per_metre);
    EXPECT_EQ(png[49], '\x01');
#if COLPLOT_PDF_PNG
    const testsupport::Picture picture(inputs.dir / "c.png");
    ASSERT_TRUE(picture.read()) << "a reader takes the PNG with its pHYs chunk";
    EXPECT_EQ(picture.width(), static_cast<int>(c.width));
#endif
  }
}

}  // namespace
