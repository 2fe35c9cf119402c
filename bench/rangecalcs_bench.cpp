#include "DateEditText.h"
#include "DateRangeCalcs.h"
#include "DateTimeCalcs.h"
#include "WorkingDateRange.h"

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

namespace {

// 100,000 random pairs of days of the working date range, the batch size of the command line.
const std::vector<std::pair<int, int>>& RandomPairs() {
  static const std::vector<std::pair<int, int>> pairs = [] {
    std::mt19937 random(20120530);
    std::uniform_int_distribution<int> day(static_cast<int>(MinWorkingDate),
                                           static_cast<int>(MaxWorkingDate));
    std::vector<std::pair<int, int>> p(100'000);
    for (auto& [start, end] : p) {
      start = day(random);
      end = day(random);
    }
    return p;
  }();
  return pairs;
}

// One iteration: every field of the date range screen and both calculation lines for 100,000
// random pairs, most of them thousands of years apart.
void BM_DateRangeCalcs100k(benchmark::State& state) {
  const NumberPreferences prefs;
  const LogStates designed = DesignedLogStates(DateRangeCalcsRows);
  const LogStates all(DateRangeCalcsRows.size(), true);
  for (auto _ : state)
    for (const auto& [start, end] : RandomPairs()) {
      const ScreenOutput out = ProcessDateRangeCalcs({double(start), double(end)}, prefs);
      benchmark::DoNotOptimize(GetLogInfo(out, DateRangeCalcsRows, designed));
      benchmark::DoNotOptimize(GetLogInfo(out, DateRangeCalcsRows, all));
    }
}
BENCHMARK(BM_DateRangeCalcs100k)->Unit(benchmark::kMillisecond);

// The same pairs a month apart at most: the spans a user usually asks about.
void BM_DateRangeCalcsNear100k(benchmark::State& state) {
  const NumberPreferences prefs;
  const LogStates all(DateRangeCalcsRows.size(), true);
  for (auto _ : state)
    for (const auto& [start, end] : RandomPairs()) {
      const double near = start + (end - start) % 31;
      const ScreenOutput out = ProcessDateRangeCalcs({double(start), near}, prefs);
      benchmark::DoNotOptimize(GetLogInfo(out, DateRangeCalcsRows, all));
    }
}
BENCHMARK(BM_DateRangeCalcsNear100k)->Unit(benchmark::kMillisecond);

// The date/time range screen on the same pairs, at 06:00 and 18:45.
void BM_DateTimeCalcs100k(benchmark::State& state) {
  const NumberPreferences prefs;
  const LogStates all(DateTimeCalcsRows.size(), true);
  for (auto _ : state)
    for (const auto& [start, end] : RandomPairs()) {
      const ScreenOutput out =
          ProcessDateTimeCalcs({double(start), 0.25, double(end), 0.78125}, prefs);
      benchmark::DoNotOptimize(GetLogInfo(out, DateTimeCalcsRows, all));
    }
}
BENCHMARK(BM_DateTimeCalcs100k)->Unit(benchmark::kMillisecond);

// Reference in the same run: the two date texts of the subject, which both screens show.
void BM_TwoDateTexts100k(benchmark::State& state) {
  const DateEditSettings edit;
  for (auto _ : state)
    for (const auto& [start, end] : RandomPairs()) {
      benchmark::DoNotOptimize(DateDisplayText(start, edit));
      benchmark::DoNotOptimize(DateDisplayText(end, edit));
    }
}
BENCHMARK(BM_TwoDateTexts100k)->Unit(benchmark::kMillisecond);

} // namespace
