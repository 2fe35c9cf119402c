#include "QAVKITTimeZones.h"
#include "TZifReader.h"
#include "ZoneDatabase.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <random>
#include <vector>

// LoadTimeZones runs whenever a zone combo box or a time label is created: at most 20 ms for the
// whole database. ConvertTimeZone runs for every conversion on the time-zone screen: at most
// 200 ns. The references in the same run put the figures in proportion: reading and parsing the
// files alone, and the C library's own conversion of a moment to local time.

namespace {

void BM_LoadTimeZones(benchmark::State& state) {
  TQAVTimeZoneArray zones;
  for (auto _ : state) {
    LoadTimeZones(zones);
    benchmark::DoNotOptimize(zones.data());
  }
  state.counters["zones"] = static_cast<double>(zones.size());
}
BENCHMARK(BM_LoadTimeZones)->Unit(benchmark::kMillisecond);

void BM_ReadZoneFilesOnly(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t types = 0;
    for (const auto& id : ZoneDatabaseIds())
      if (const auto data = ReadTZifFile(ZoneFilePath(id)))
        types += data->types.size();
    benchmark::DoNotOptimize(types);
  }
}
BENCHMARK(BM_ReadZoneFilesOnly)->Unit(benchmark::kMillisecond);

std::vector<TDateTime> RandomLocalTimes() {
  std::mt19937 rng(20120530);
  std::uniform_real_distribution<double> when(36526.0, 73051.0); // 2000..2099
  std::vector<TDateTime> times(4096);
  for (auto& t : times)
    t = when(rng);
  return times;
}

void BM_ConvertTimeZone(benchmark::State& state) {
  TQAVTimeZoneInfo newYork, sydney;
  GetTimeZoneInfo("America/New_York", newYork);
  GetTimeZoneInfo("Australia/Sydney", sydney);
  const auto times = RandomLocalTimes();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(ConvertTimeZone(newYork, sydney, times[i++ & 4095]));
}
BENCHMARK(BM_ConvertTimeZone);

void BM_LocaltimeReference(benchmark::State& state) {
  setenv("TZ", "Australia/Sydney", 1);
  tzset();
  std::mt19937 rng(20120530);
  std::uniform_int_distribution<std::time_t> when(946684800, 4102444800);
  std::vector<std::time_t> moments(4096);
  for (auto& m : moments)
    m = when(rng);
  std::size_t i = 0;
  for (auto _ : state) {
    std::tm local{};
    localtime_r(&moments[i++ & 4095], &local);
    benchmark::DoNotOptimize(local);
  }
}
BENCHMARK(BM_LocaltimeReference);

} // namespace
