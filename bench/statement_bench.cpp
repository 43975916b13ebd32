// The read and write statements against their conversion step alone: one
// g14.4 field written by write_layout into an in-memory record, a table row
// of 250 "(g14.4,a,$)" cells to a regular file, and one real field read from
// an in-memory record and from a file record. Baselines: std::to_chars with
// the format and precision the field takes, into a local buffer, and
// decimal_to_binary (the build's from_chars) on the canonical decimal text.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "textio/decimal_to_binary.hpp"
#include "textio/field_format.hpp"
#include "textio/field_scan.hpp"
#include "textio/statements.hpp"
#include "textio/units.hpp"

namespace {

struct WriteSample {
  float value;
  std::chars_format format;  // the form g14.4 takes for the value
  int precision;             // decimals of the fixed form, d - 1 of the exponent form
};

// Values of the worked g14.4 table, with the form each one prints in.
// clang-format off
constexpr WriteSample kWrites[] = {
    {0.5F, std::chars_format::fixed, 4},          {1.0F, std::chars_format::fixed, 3},
    {12.5F, std::chars_format::fixed, 2},         {123.456F, std::chars_format::fixed, 1},
    {9999.4F, std::chars_format::fixed, 0},       {100000.0F, std::chars_format::scientific, 3},
    {-0.001F, std::chars_format::scientific, 3},  {1e30F, std::chars_format::scientific, 3},
};
// clang-format on

void BM_ToChars_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& s : kWrites) {
      char digits[48];
      auto result = std::to_chars(digits, digits + sizeof digits, s.value, s.format, s.precision);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(digits);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kWrites)));
}
BENCHMARK(BM_ToChars_Baseline);

void BM_FormatGeneral_Field(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& s : kWrites) {
      char field[textio::kMaxFieldWidth];
      textio::format_general(field, s.value, 14, 4);
      benchmark::DoNotOptimize(field);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kWrites)));
}
BENCHMARK(BM_FormatGeneral_Field);

void BM_WriteLayout_InMemory_g14_4(benchmark::State& state) {
  textio::FixedText<14> record;
  for (auto _ : state) {
    for (const auto& s : kWrites) {
      textio::write_layout(record, "(g14.4)", s.value);
      benchmark::DoNotOptimize(record);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kWrites)));
}
BENCHMARK(BM_WriteLayout_InMemory_g14_4);

// The same with the layout kept in a static constant, as a hot loop keeps it:
// nothing of the layout is built at the call.
void BM_WriteLayout_InMemory_StaticLayout(benchmark::State& state) {
  static constexpr textio::LayoutFor<float> kField("(g14.4)");
  textio::FixedText<14> record;
  for (auto _ : state) {
    for (const auto& s : kWrites) {
      textio::write_layout(record, kField, s.value);
      benchmark::DoNotOptimize(record);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kWrites)));
}
BENCHMARK(BM_WriteLayout_InMemory_StaticLayout);

// A table row: 250 cells of a value and a tab, then the line end, to a
// regular file in the build tree that is opened afresh every 10,000 rows.
void BM_TableRowToFile(benchmark::State& state) {
  const std::string path = std::string(BENCH_BINARY_DIR) + "/statement_bench_table.txt";
  constexpr int kUnit = 11;
  constexpr std::size_t kCells = 250;
  constexpr int kRowsPerFile = 10000;
  int rows = 0;
  textio::open_unit(kUnit, path, textio::OpenStatus::unknown);
  for (auto _ : state) {
    for (std::size_t cell = 0; cell < kCells; ++cell) {
      textio::write_layout(kUnit, "(g14.4,a,$)", kWrites[cell % std::size(kWrites)].value, "\t");
    }
    textio::write_layout(kUnit, "(1x)");
    if (++rows == kRowsPerFile) {
      textio::close_unit(kUnit);
      textio::open_unit(kUnit, path, textio::OpenStatus::unknown);
      rows = 0;
    }
  }
  textio::close_unit(kUnit);
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCells));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kCells * 15 + 1));
}
BENCHMARK(BM_TableRowToFile);

struct ReadSample {
  std::string_view field;      // as typed, at most 14 characters
  std::string_view canonical;  // the same decimal as digits, "e" and exponent
};

// clang-format off
constexpr ReadSample kReads[] = {
    {"2.5", "25e-1"},       {"  12.345", "12345e-3"},   {"-0.0015", "15e-4"},
    {"1.5D2", "15e1"},      {"100", "100e0"},           {"9.80665", "980665e-5"},
    {"0.000123456789", "123456789e-12"},                {"12345678901234", "12345678901234e0"},
};
// clang-format on

void BM_FromChars_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& s : kReads) {
      float x = 0.0F;
      auto result = textio::decimal_to_binary(s.canonical.data(), s.canonical.data() + s.canonical.size(), x);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(x);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kReads)));
}
BENCHMARK(BM_FromChars_Baseline);

void BM_ScanReal_Field(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& s : kReads) {
      float x = 0.0F;
      benchmark::DoNotOptimize(textio::scan_real(s.field, 0, x));
      benchmark::DoNotOptimize(x);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kReads)));
}
BENCHMARK(BM_ScanReal_Field);

void BM_ReadRecord_InMemory_f14_0(benchmark::State& state) {
  textio::FixedText<80> records[std::size(kReads)];
  for (std::size_t i = 0; i < std::size(kReads); ++i) records[i].assign(kReads[i].field);
  for (auto _ : state) {
    for (const auto& record : records) {
      float x = 0.0F;
      textio::read_record(record, "(f14.0)", x);
      benchmark::DoNotOptimize(x);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kReads)));
}
BENCHMARK(BM_ReadRecord_InMemory_f14_0);

// Records of a file: the sample fields one a line, 100,000 lines; read to
// the end, then opened afresh.
void BM_ReadRecord_File_f14_0(benchmark::State& state) {
  const std::string path = std::string(BENCH_BINARY_DIR) + "/statement_bench_fields.txt";
  constexpr int kUnit = 10;
  {
    std::string text;
    for (std::size_t i = 0; i < 100000; ++i) text.append(kReads[i % std::size(kReads)].field).push_back('\n');
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  textio::open_unit(kUnit, path, textio::OpenStatus::old_file);
  for (auto _ : state) {
    float x = 0.0F;
    if (textio::read_record_or_end(kUnit, "(f14.0)", x) == textio::ReadStatus::end_of_file) {
      state.PauseTiming();
      textio::close_unit(kUnit);
      textio::open_unit(kUnit, path, textio::OpenStatus::old_file);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(x);
  }
  textio::close_unit(kUnit);
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadRecord_File_f14_0);

}  // namespace
