#include "QAVKITCalendarClasses.h"
#include "YearCalcs.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// 10,000 random years the year spin edit can hold: a batch of the command line's year command.
const std::vector<int>& RandomYears() {
  static const std::vector<int> years = [] {
    std::mt19937 random(20120530);
    std::uniform_int_distribution<int> year(static_cast<int>(DesiredYearMin),
                                            static_cast<int>(DesiredYearMax));
    std::vector<int> y(10'000);
    for (int& each : y)
      each = year(random);
    return y;
  }();
  return years;
}

// One iteration: every field of the year screen and both calculation lines for 10,000 years.
void BM_YearCalcs10k(benchmark::State& state) {
  const NumberPreferences prefs;
  const LogStates designed = DesignedLogStates(YearCalcsRows);
  const LogStates all = AllLogStates(YearCalcsRows);
  for (auto _ : state)
    for (int year : RandomYears()) {
      const ScreenOutput out = ProcessYearCalcs({year}, prefs);
      benchmark::DoNotOptimize(GetLogInfo(out, YearCalcsRows, designed));
      benchmark::DoNotOptimize(GetLogInfo(out, YearCalcsRows, all));
    }
}
BENCHMARK(BM_YearCalcs10k)->Unit(benchmark::kMillisecond);

// Reference in the same run: the eleven Christian feast texts of the same years straight from
// the year object, a third of what the screen shows.
void BM_ChristianFeasts10k(benchmark::State& state) {
  for (auto _ : state)
    for (int year : RandomYears()) {
      const TQAVChristianYear christian(year);
      benchmark::DoNotOptimize(christian.ChristmasDay());
      benchmark::DoNotOptimize(christian.EasterSunday());
      benchmark::DoNotOptimize(christian.GoodFriday());
      benchmark::DoNotOptimize(christian.MaundyThursday());
      benchmark::DoNotOptimize(christian.AshWednesday());
      benchmark::DoNotOptimize(christian.Pentecost());
      benchmark::DoNotOptimize(christian.Epiphany());
      benchmark::DoNotOptimize(christian.AdventStart());
      benchmark::DoNotOptimize(christian.AscensionDay());
      benchmark::DoNotOptimize(christian.AllSaintsDay());
      benchmark::DoNotOptimize(christian.ReformationDay());
    }
}
BENCHMARK(BM_ChristianFeasts10k)->Unit(benchmark::kMillisecond);

} // namespace
