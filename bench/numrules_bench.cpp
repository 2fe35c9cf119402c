#include "NumberDisplay.h"
#include "NumberReading.h"
#include "PerCall.h"
#include "TypingGrouping.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t BatchSize = 4096;

// Values as a result field shows them: up to ten million either side of zero, with a fraction.
const std::vector<Extended>& RandomValues() {
  static const std::vector<Extended> values = [] {
    std::mt19937 rng(20120530);
    std::uniform_real_distribution<double> value(-1e7, 1e7);
    std::vector<Extended> v(BatchSize);
    for (auto& x : v)
      x = value(rng);
    return v;
  }();
  return values;
}

// The texts a user leaves in a grouped real-number field.
const std::vector<std::string>& GroupedTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> v;
    v.reserve(BatchSize);
    for (Extended x : RandomValues())
      v.push_back(FloatDisplayText(x, {.ThousandSeparators = TQAVSeparatorStyle::essExit}, false));
    return v;
  }();
  return texts;
}

// Reference: the C library's fixed formatting of the same values, no grouping, no settings.
void BM_SnprintfFixed(benchmark::State& state) {
  char buf[64];
  for (auto _ : state)
    for (Extended x : RandomValues()) {
      benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.4Lf", x));
      benchmark::ClobberMemory();
    }
  PerCall(state, BatchSize);
}
BENCHMARK(BM_SnprintfFixed);

// The speed target: a grouped real-number result field, at most 400 ns a call.
void BM_FloatDisplayTextGrouped(benchmark::State& state) {
  const NumberEditSettings settings{.ThousandSeparators = TQAVSeparatorStyle::essExit};
  for (auto _ : state)
    for (Extended x : RandomValues())
      benchmark::DoNotOptimize(FloatDisplayText(x, settings, false));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_FloatDisplayTextGrouped);

// The same with the edit's own separators, lakh grouping, brackets and a comparison prefix.
void BM_FloatDisplayTextEveryRule(benchmark::State& state) {
  NumberEditSettings settings{.ThousandSeparators = TQAVSeparatorStyle::essExit,
                              .LakhFormatting = true,
                              .CustomSeparators = true,
                              .CustomThousands = ".",
                              .CustomDecimal = ",",
                              .TrimTrailingZeroes = true,
                              .NegAsBrackets = true,
                              .ShowComparisonType = true,
                              .ComparisonType = TQAVComparisonType::ecGreaterEq};
  for (auto _ : state)
    for (Extended x : RandomValues())
      benchmark::DoNotOptimize(FloatDisplayText(x, settings, false));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_FloatDisplayTextEveryRule);

void BM_ConvertFloatTextFullAccuracy(benchmark::State& state) {
  const NumberEditSettings settings{.ThousandSeparators = TQAVSeparatorStyle::essExit,
                                    .FullAccuracy = true};
  for (auto _ : state)
    for (const std::string& text : GroupedTexts())
      benchmark::DoNotOptimize(ConvertFloatText(text, 1234.5, settings, false));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_ConvertFloatTextFullAccuracy);

void BM_RegroupWhileTyping(benchmark::State& state) {
  const NumberEditSettings settings{.ThousandSeparators = TQAVSeparatorStyle::essAuto};
  for (auto _ : state)
    for (const std::string& text : GroupedTexts())
      benchmark::DoNotOptimize(RegroupWhileTyping(text, 5, settings));
  PerCall(state, BatchSize);
}
BENCHMARK(BM_RegroupWhileTyping);

} // namespace
