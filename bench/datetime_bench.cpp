/*
 * Times decoding a day number into year, month and day, and into its ISO week and year. Both run
 * over the same 4096 random days of the whole date range, beside an empty loop over those days
 * that costs only the loop and DoNotOptimize. PerCall turns each batch into time per day.
 */
#include "PerCall.h"
#include "QAVKITDateTime.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr size_t BatchSize = 4096;

const std::vector<TDateTime>& RandomDays() {
  static const std::vector<TDateTime> days = [] {
    std::mt19937 rng(20120530);
    std::uniform_int_distribution<int> day(MinDateDay, MaxDateDay);
    std::vector<TDateTime> v(BatchSize);
    for (auto& d : v)
      d = day(rng);
    return v;
  }();
  return days;
}

// Subtracting this per-day figure from the others leaves the cost of the conversion alone.
void BM_LoopBaseline(benchmark::State& state) {
  const auto& days = RandomDays();
  for (auto _ : state)
    for (TDateTime day : days)
      benchmark::DoNotOptimize(day);
  PerCall(state, BatchSize);
}
BENCHMARK(BM_LoopBaseline);

void BM_DecodeDateFast(benchmark::State& state) {
  const auto& days = RandomDays();
  for (auto _ : state)
    for (TDateTime day : days) {
      Word y, m, d;
      DecodeDateFast(day, y, m, d);
      benchmark::DoNotOptimize(y);
      benchmark::DoNotOptimize(m);
      benchmark::DoNotOptimize(d);
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_DecodeDateFast);

void BM_DateToISOWeek(benchmark::State& state) {
  const auto& days = RandomDays();
  for (auto _ : state)
    for (TDateTime day : days) {
      int week, year;
      DateToISOWeek(day, week, year);
      benchmark::DoNotOptimize(week);
      benchmark::DoNotOptimize(year);
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_DateToISOWeek);

} // namespace
