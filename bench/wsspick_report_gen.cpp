// Writes a synthetic report for the wsspick benchmark: LINES lines of 20 to
// 80 characters on standard output, holding FITS fits spread evenly, each
// with its block key, its "Final WSS" line eight lines above its parameter
// section, and its WSS values in a shuffled order. A fixed seed makes every
// run write the same bytes.
//
//   wsspick_report_gen LINES FITS > report.OUT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A small generator with a fixed algorithm, so that the input does not
// depend on the standard library's distributions.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t state_;
};

// Lower-case letters, digits and blanks: no key can appear by chance, and
// no ")" that would stretch an excerpt.
std::string filler(SplitMix64& random) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789    ";
  const std::size_t length = 20 + random.below(61);
  std::string line(length, ' ');
  for (char& c : line) c = kChars[random.below(sizeof kChars - 1)];
  line.front() = 'x';
  line.back() = 'x';
  return line;
}

std::string padded(std::string text, SplitMix64& random) {
  const std::size_t length = 20 + random.below(61);
  if (text.size() < length) text.append(length - text.size(), '.');
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: wsspick_report_gen LINES FITS\n", stderr);
    return 2;
  }
  const long lines = std::atol(argv[1]);
  const long fits = std::atol(argv[2]);
  constexpr long kFitLines = 16;  // block key .. end of excerpt
  if (fits < 1 || lines < fits * kFitLines) {
    std::fputs("wsspick_report_gen: too few lines for the fits\n", stderr);
    return 2;
  }
  SplitMix64 random(20261217);

  std::vector<long> order(static_cast<std::size_t>(fits));
  for (long i = 0; i < fits; ++i) order[static_cast<std::size_t>(i)] = i;
  for (std::size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[random.below(i + 1)]);

  const long block = lines / fits;
  long written = 0;
  auto put = [&](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    ++written;
  };
  char wss_line[64];
  for (long fit = 0; fit < fits; ++fit) {
    const long end = fit + 1 == fits ? lines : written + block;
    put(padded(" FINAL OUTPUT FROM Fitrun", random));
    put(filler(random));
    const double wss = 1.0 + 0.25 * static_cast<double>(order[static_cast<std::size_t>(fit)]);
    std::snprintf(wss_line, sizeof wss_line, " Final WSS = %14.6f", wss);
    put(padded(wss_line, random));
    for (int i = 0; i < 7; ++i) put(filler(random));
    put(padded(" Model and Parameter Definition", random));
    for (int i = 0; i < 4; ++i) put(filler(random));
    put(padded(" p1 = 1.25 (fixed)", random));
    put(padded(" p2 = 3.50 (free)", random));
    while (written < end) put(filler(random));
  }
  return std::fclose(stdout) == 0 ? 0 : 1;
}
