#include "DTCalcs.h"
#include "DateCalcs.h"
#include "DateText.h"
#include "WorkingDateRange.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// 100,000 random days of the working date range: the batch the command line answers in at most
// 1.5 s, start-up and output included.
const std::vector<TDateTime>& RandomDates() {
  static const std::vector<TDateTime> dates = [] {
    std::mt19937 random(20120530);
    std::uniform_int_distribution<int> day(static_cast<int>(MinWorkingDate),
                                           static_cast<int>(MaxWorkingDate));
    std::vector<TDateTime> d(100'000);
    for (TDateTime& date : d)
      date = day(random);
    return d;
  }();
  return dates;
}

// One iteration: every field of the date screen and both calculation lines for 100,000 dates.
void BM_DateCalcs100k(benchmark::State& state) {
  const NumberPreferences prefs;
  const LogStates designed = DesignedLogStates(DateCalcsRows);
  const LogStates all = AllLogStates(DateCalcsRows);
  for (auto _ : state)
    for (TDateTime date : RandomDates()) {
      const ScreenOutput out = ProcessDateCalcs({date}, prefs);
      benchmark::DoNotOptimize(GetLogInfo(out, DateCalcsRows, designed));
      benchmark::DoNotOptimize(GetLogInfo(out, DateCalcsRows, all));
    }
}
BENCHMARK(BM_DateCalcs100k)->Unit(benchmark::kMillisecond);

// The same for the date/time screen, each date at a quarter past six in the evening.
void BM_DTCalcs100k(benchmark::State& state) {
  const NumberPreferences prefs;
  const LogStates all = AllLogStates(DTCalcsRows);
  for (auto _ : state)
    for (TDateTime date : RandomDates()) {
      const ScreenOutput out = ProcessDTCalcs({date, 0.76}, prefs);
      benchmark::DoNotOptimize(GetLogInfo(out, DTCalcsRows, all));
    }
}
BENCHMARK(BM_DTCalcs100k)->Unit(benchmark::kMillisecond);

// Reference in the same run: the short date text of the same 100,000 dates, which every screen
// shows at least once.
void BM_ShortDateText100k(benchmark::State& state) {
  for (auto _ : state)
    for (TDateTime date : RandomDates())
      benchmark::DoNotOptimize(DateToStrBlank(date));
}
BENCHMARK(BM_ShortDateText100k)->Unit(benchmark::kMillisecond);

} // namespace
