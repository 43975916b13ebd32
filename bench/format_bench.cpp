// Cost of the generalised real field g14.4 against a bare std::to_chars call
// with the format and precision the field chooses for each value (the
// digits alone, into a local buffer).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "textio/field_format.hpp"

namespace {

constexpr int kWidth = 14;
constexpr int kDigits = 4;

struct Sample {
  float value;
  std::chars_format format;
  int precision;
};

// Varied values: signs, magnitudes from 1e-7 to 1e8 (both forms, every
// number of decimals), a few zeros.
const std::vector<Sample>& samples() {
  static const std::vector<Sample> result = [] {
    std::vector<Sample> out;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    std::uniform_int_distribution<int> exponent(-7, 8);
    for (int i = 0; i < 4096; ++i) {
      float value = i % 64 == 0 ? 0.0f : mantissa(random) * std::pow(10.0f, static_cast<float>(exponent(random)));
      if (random() % 2 == 1) value = -value;
      // Read back which form and how many decimals the field took.
      char field[kWidth];
      textio::format_general(field, value, kWidth, kDigits);
      const char* point = static_cast<const char*>(std::memchr(field, '.', kWidth));
      if (std::memchr(field, 'E', kWidth) != nullptr) {
        out.push_back({value, std::chars_format::scientific, kDigits - 1});
      } else {
        const auto decimals = (field + kWidth - 4) - (point + 1);
        out.push_back({value, std::chars_format::fixed, static_cast<int>(decimals)});
      }
    }
    return out;
  }();
  return result;
}

void BM_FormatGeneral_g14_4(benchmark::State& state) {
  const auto& values = samples();
  char field[textio::kMaxFieldWidth];
  for (auto _ : state) {
    for (const auto& s : values) {
      textio::format_general(field, s.value, kWidth, kDigits);
      benchmark::DoNotOptimize(field);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatGeneral_g14_4);

void BM_ToChars_SameFormatAndPrecision(benchmark::State& state) {
  const auto& values = samples();
  for (auto _ : state) {
    for (const auto& s : values) {
      char digits[64];
      auto result = std::to_chars(digits, digits + sizeof digits, s.value, s.format, s.precision);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(digits);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_ToChars_SameFormatAndPrecision);

}  // namespace
