#include "QAVKITDateTime.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<TDateTime> RandomDays(size_t count) {
  std::mt19937 rng(20120530);
  std::uniform_int_distribution<int> day(MinDateDay, MaxDateDay);
  std::vector<TDateTime> days(count);
  for (auto& d : days)
    d = day(rng);
  return days;
}

void BM_DecodeDateFast(benchmark::State& state) {
  const auto days = RandomDays(4096);
  size_t i = 0;
  for (auto _ : state) {
    Word y, m, d;
    DecodeDateFast(days[i++ & 4095], y, m, d);
    benchmark::DoNotOptimize(y + m + d);
  }
}
BENCHMARK(BM_DecodeDateFast);

void BM_DateToISOWeek(benchmark::State& state) {
  const auto days = RandomDays(4096);
  size_t i = 0;
  for (auto _ : state) {
    int week, year;
    DateToISOWeek(days[i++ & 4095], week, year);
    benchmark::DoNotOptimize(week + year);
  }
}
BENCHMARK(BM_DateToISOWeek);

} // namespace
