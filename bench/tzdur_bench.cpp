#include "Durations.h"
#include "QAVKITTimeZones.h"
#include "TimeZones.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

// The time zones screen converts and shows one moment per Process; the command line answers a
// batch with one Process per input. The reference in the same run is the bare conversion, so
// the figure to read is the ratio: what the sign rule, the rounding and the six texts add.
// RefreshLB rebuilds the whole durations list on every Compute, format or decimals change;
// its reference is DurationToStr alone over the same values.

namespace {

TimeZonesInput Zones() {
  TimeZonesInput input;
  input.FromZone = TimeZoneOfKey("America/New_York");
  input.ToZone = TimeZoneOfKey("Australia/Sydney");
  return input;
}

std::vector<TDateTime> RandomMoments() {
  std::mt19937 rng(20120530);
  std::uniform_int_distribution<int> day(-109571, 2958465); // 1600..9999
  std::uniform_real_distribution<double> time(0, 1);
  std::vector<TDateTime> moments(4096);
  for (auto& m : moments)
    m = day(rng) + time(rng) * (1 - 1e-9);
  return moments;
}

void BM_ConvertTimeZoneReference(benchmark::State& state) {
  const TimeZonesInput zones = Zones();
  const auto moments = RandomMoments();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(ConvertTimeZone(zones.FromZone, zones.ToZone, moments[i++ & 4095]));
}
BENCHMARK(BM_ConvertTimeZoneReference);

void BM_ProcessTimeZones(benchmark::State& state) {
  TimeZonesInput input = Zones();
  const auto moments = RandomMoments();
  std::size_t i = 0;
  for (auto _ : state) {
    const TDateTime m = moments[i++ & 4095];
    input.FromDate = static_cast<int>(m);
    input.FromTime = m - static_cast<int>(m);
    benchmark::DoNotOptimize(ProcessTimeZones(input, {}).Texts.data());
  }
}
BENCHMARK(BM_ProcessTimeZones);

std::vector<TDurationRec> RandomDurations() {
  std::mt19937 rng(20120530);
  std::uniform_real_distribution<double> hours(0, 100);
  std::vector<TDurationRec> list(10000);
  for (auto& entry : list)
    entry.Value = hours(rng);
  return list;
}

void BM_DurationToStrReference(benchmark::State& state) {
  const auto list = RandomDurations();
  for (auto _ : state)
    for (const TDurationRec& entry : list)
      benchmark::DoNotOptimize(DurationToStr(entry.Value, TQAVDurationType::dtHrs,
                                             TQAVDurationType::dtSecs, 2, true, false, false));
}
BENCHMARK(BM_DurationToStrReference)->Unit(benchmark::kMillisecond);

void BM_RefreshLB(benchmark::State& state) {
  const auto list = RandomDurations();
  for (auto _ : state)
    benchmark::DoNotOptimize(RefreshLB(list, DurationsFormat::HoursMinutesSeconds, {}).LB.data());
}
BENCHMARK(BM_RefreshLB)->Unit(benchmark::kMillisecond);

} // namespace
