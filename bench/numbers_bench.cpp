/*
 * Times FloatToStrThousands on 4096 random amounts, once as doubles and once as extended values,
 * against snprintf's ungrouped "%.2f". Days360Apart and YMDApart run on 4096 date pairs, against
 * plain decoding of both dates of each pair. Both batches are built once with a fixed seed, so
 * every benchmark and run sees the same inputs. PerCall reports per value or per pair.
 */
#include "DateDifferences.h"
#include "PerCall.h"
#include "QAVKITConvert.h"
#include "QAVKITDateTime.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr size_t BatchSize = 4096;

// Amounts as a screen shows them: up to ten million, with a fraction.
const std::vector<double>& RandomAmounts() {
  static const std::vector<double> amounts = [] {
    std::mt19937 rng(20120530);
    std::uniform_real_distribution<double> amount(-1e7, 1e7);
    std::vector<double> v(BatchSize);
    for (auto& a : v)
      a = amount(rng);
    return v;
  }();
  return amounts;
}

// Date pairs up to a century apart within the working range, in both orders.
const std::vector<std::pair<TDateTime, TDateTime>>& RandomPairs() {
  static const std::vector<std::pair<TDateTime, TDateTime>> pairs = [] {
    std::mt19937 rng(20120530);
    std::uniform_int_distribution<int> day(-109571, 2958465 - 36525); // 1600 .. 9899
    std::uniform_int_distribution<int> span(-36525, 36525);
    std::vector<std::pair<TDateTime, TDateTime>> v(BatchSize);
    for (auto& p : v) {
      // Lowering the top of the start range by 36525 keeps start plus a span of up to 36525 within
      // the distribution's upper bound.
      const int start = day(rng);
      // The first date, used as end, is never earlier than start because the span's sign is
      // dropped. For example, a start of 100000 and a span of -500 give (100500, 100000).
      p = {start + std::abs(span(rng)), start};
    }
    return v;
  }();
  return pairs;
}

// Reference: the C library's fixed formatting without grouping.
void BM_SnprintfFixed(benchmark::State& state) {
  char buf[64];
  for (auto _ : state)
    for (double x : RandomAmounts()) {
      benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.2f", x));
      benchmark::ClobberMemory();
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_SnprintfFixed);

void BM_FloatToStrThousands(benchmark::State& state) {
  for (auto _ : state)
    for (double x : RandomAmounts())
      benchmark::DoNotOptimize(FloatToStrThousands(2, false, x));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_FloatToStrThousands);

// An extended value that is no double (the calculator's) takes the exact integer path.
void BM_FloatToStrThousandsExtended(benchmark::State& state) {
  for (auto _ : state)
    for (double x : RandomAmounts())
      benchmark::DoNotOptimize(FloatToStrThousands(2, false, x + 0.1L));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_FloatToStrThousandsExtended);

// Reference: decoding both dates, the floor under both day counts.
void BM_DecodeBothDates(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& [end, start] : RandomPairs()) {
      Word y1, m1, d1, y2, m2, d2;
      DecodeDateFast(end, y1, m1, d1);
      DecodeDateFast(start, y2, m2, d2);
      benchmark::DoNotOptimize(y1 + m1 + d1 + y2 + m2 + d2);
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_DecodeBothDates);

void BM_Days360Apart(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& [end, start] : RandomPairs()) {
      // The pair is passed once in each order with the other flag, which gives the "both orders"
      // of the batch.
      benchmark::DoNotOptimize(Days360Apart(false, end, start));
      benchmark::DoNotOptimize(Days360Apart(true, start, end));
    }
  // Two calls per pair, so per_call divides each batch by 2 * BatchSize instead of calling
  // PerCall.
  state.counters["per_call"] = benchmark::Counter(
      2 * BatchSize, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Days360Apart);

void BM_YMDApart(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& [end, start] : RandomPairs()) {
      int years, months, days;
      YMDApart(end, start, years, months, days);
      benchmark::DoNotOptimize(years + months + days);
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_YMDApart);

} // namespace
