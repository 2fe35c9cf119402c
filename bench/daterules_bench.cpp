#include "DurationEditText.h"
#include "DurationText.h"
#include "PerCall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t BatchSize = 4096;

// Durations as the Durations screen holds them: up to a thousand hours.
const std::vector<double>& RandomHours() {
  static const std::vector<double> values = [] {
    std::mt19937 rng(20120530);
    std::uniform_real_distribution<double> hours(0, 1000);
    std::vector<double> v(BatchSize);
    for (auto& x : v)
      x = hours(rng);
    return v;
  }();
  return values;
}

DurationTexts ScreenTexts() {
  DurationTexts texts;
  texts.SuffixDays = "d";
  texts.SuffixHrs = "hrs";
  return texts;
}

// What a user types into the Durations input: hours and minutes, now and then with seconds
// or a unit.
const std::vector<std::string>& TypedDurations() {
  static const std::vector<std::string> texts = [] {
    std::mt19937 rng(20120530);
    std::uniform_int_distribution<int> part(0, 59);
    std::vector<std::string> v;
    v.reserve(BatchSize);
    for (size_t i = 0; i < BatchSize; ++i) {
      std::string t = std::to_string(part(rng)) + ":" + std::to_string(part(rng));
      if (i % 4 == 1)
        t += ":" + std::to_string(part(rng)) + ".5";
      if (i % 4 == 2)
        t += " hrs";
      v.push_back(std::move(t));
    }
    return v;
  }();
  return texts;
}

// Reference: the C library writing hours, minutes and seconds of the same values.
void BM_SnprintfHoursMinutesSeconds(benchmark::State& state) {
  char buf[64];
  for (auto _ : state)
    for (double h : RandomHours()) {
      const int whole = static_cast<int>(h);
      const double minutes = (h - whole) * 60;
      const int m = static_cast<int>(minutes);
      benchmark::DoNotOptimize(
          std::snprintf(buf, sizeof buf, "%d:%02d:%05.2f hrs", whole, m, (minutes - m) * 60));
      benchmark::ClobberMemory();
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_SnprintfHoursMinutesSeconds);

// The speed target: three units (hours, minutes, seconds) at most 500 ns a call.
void BM_DurationToStrThreeUnits(benchmark::State& state) {
  const DurationTexts texts = ScreenTexts();
  for (auto _ : state)
    for (double h : RandomHours())
      benchmark::DoNotOptimize(DurationToStr(h, TQAVDurationType::dtHrs, TQAVDurationType::dtSecs,
                                             2, true, false, false, texts));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_DurationToStrThreeUnits);

void BM_DurationToStrGroupedTrimmed(benchmark::State& state) {
  const DurationTexts texts = ScreenTexts();
  for (auto _ : state)
    for (double h : RandomHours())
      benchmark::DoNotOptimize(DurationToStr(h * 100, TQAVDurationType::dtHrs,
                                             TQAVDurationType::dtSecs, 2, true, true, true, texts));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_DurationToStrGroupedTrimmed);

// Reference: the C library reading the numbers of the same texts.
void BM_SscanfDurations(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& text : TypedDurations()) {
      double a = 0, b = 0, c = 0;
      benchmark::DoNotOptimize(std::sscanf(text.c_str(), "%lf:%lf:%lf", &a, &b, &c));
      benchmark::DoNotOptimize(a + b / 60 + c / 3600);
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_SscanfDurations);

// The speed target: at most 500 ns a call.
void BM_StrToDuration(benchmark::State& state) {
  const DurationTexts texts = ScreenTexts();
  for (auto _ : state)
    for (const std::string& text : TypedDurations()) {
      TQAVDurationType unit = TQAVDurationType::dtHrs;
      benchmark::DoNotOptimize(StrToDuration(text, unit, texts));
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_StrToDuration);

} // namespace
