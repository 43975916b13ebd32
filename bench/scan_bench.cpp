// The real field converter against a conversion alone: scan_real on varied
// field texts, and decimal_to_binary (the build's from_chars) on canonical
// texts ("digits" "e" exponent, no sign) of the same values. scan_real checks
// every character of its field as well, and converts in the same pass; the
// ratio of the two is what that checking costs.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "textio/decimal_to_binary.hpp"
#include "textio/field_scan.hpp"

namespace {

struct BenchField {
  std::string_view field;
  std::string_view canonical;
};

constexpr BenchField kFields[] = {
    {"2", "2e0"},
    {"  2.5", "25e-1"},
    {"-0.0015", "15e-4"},
    {"1.5-3", "15e-4"},
    {"12345678901234", "12345678901234e0"},
    {"3.4028235E+38", "34028235e31"},
    {"1.4012985e-45", "14012985e-52"},
    {"  6.02214076D23", "602214076e15"},
    {"1 2 3 . 4 5", "12345e-2"},
    {"0.000123456789", "123456789e-12"},
    {"-273.15", "27315e-2"},
    {"1.234567890123", "1234567890123e-12"},
    {"   100", "100e0"},
    {"9.80665", "980665e-5"},
    {"-1.17549435e-38", "117549435e-46"},
    {"3.14159265358979323846264338", "314159265358979323846264338e-26"},
};

// Each field and its canonical text must name the same magnitude.
bool fields_match_their_canonical_texts() {
  for (const BenchField& f : kFields) {
    float scanned = 0.0f;
    float converted = 0.0f;
    if (textio::scan_real(f.field, 0, scanned) != textio::ScanStatus::ok) return false;
    const auto result =
        textio::decimal_to_binary(f.canonical.data(), f.canonical.data() + f.canonical.size(), converted);
    if (result.ec != std::errc{} || result.ptr != f.canonical.data() + f.canonical.size()) return false;
    if ((std::bit_cast<std::uint32_t>(scanned) & 0x7FFF'FFFFu) != std::bit_cast<std::uint32_t>(converted)) {
      return false;
    }
  }
  return true;
}

void BM_scan_real(benchmark::State& state) {
  if (!fields_match_their_canonical_texts()) state.SkipWithError("a field and its canonical text differ");
  for (auto _ : state) {
    for (const BenchField& f : kFields) {
      float value = 0.0f;
      benchmark::DoNotOptimize(textio::scan_real(f.field, 0, value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kFields)));
}
BENCHMARK(BM_scan_real);

void BM_from_chars_canonical(benchmark::State& state) {
  for (auto _ : state) {
    for (const BenchField& f : kFields) {
      float value = 0.0f;
      const char* first = f.canonical.data();
      benchmark::DoNotOptimize(first);
      benchmark::DoNotOptimize(textio::decimal_to_binary(first, first + f.canonical.size(), value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kFields)));
}
BENCHMARK(BM_from_chars_canonical);

}  // namespace
