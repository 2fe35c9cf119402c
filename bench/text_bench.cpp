/*
 * Times single calls on fixed inputs: the three date readers, the time reader and the long-date
 * writer. Each benchmark parses or formats one constant string per iteration, so the figures can
 * be compared with each other and with the sscanf baseline.
 */
#include "DateParsing.h"
#include "DateTimeFormat.h"
#include "QAVKITDateTime.h"
#include "StrictDateParse.h"
#include "TimeParsing.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// Typed dates and times as the entry controls read them, beside a bare sscanf of the same
// numbers as the reference for the cheapest possible reading.

namespace {

void BM_SscanfReference(benchmark::State& state) {
  for (auto _ : state) {
    int d = 0, m = 0, y = 0;
    // The two-digit year "12" is widened by adding 2000, so the baseline encodes 15 March 2012.
    std::sscanf("15.3.12", "%d.%d.%d", &d, &m, &y);
    // Encoding the date is included so that the baseline also ends with a date value, as the other
    // readers do.
    benchmark::DoNotOptimize(EncodeDateChecked(y + 2000, m, d));
  }
}
BENCHMARK(BM_SscanfReference);

void BM_StrToDateFlexDigits(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(StrToDateFlex("15.3.12"));
}
BENCHMARK(BM_StrToDateFlexDigits);

void BM_StrToDateFlexMonthName(benchmark::State& state) {
  // This is the same day written with a month name, so the readers' word matching adds to the
  // digit case's cost.
  for (auto _ : state)
    benchmark::DoNotOptimize(StrToDateFlex("15 March 2012"));
}
BENCHMARK(BM_StrToDateFlexMonthName);

void BM_StrictStrToDate(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(StrictStrToDate("15/3/2012", "dd/mm/yyyy"));
}
BENCHMARK(BM_StrictStrToDate);

void BM_StrToTimeFlex(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(StrToTimeFlex("1.30 p.m."));
}
BENCHMARK(BM_StrToTimeFlex);

void BM_FormatLongDate(benchmark::State& state) {
  const TDateTime date = EncodeDateChecked(2012, 3, 15);
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatDateTime("dddd, d mmmm yyyy", date));
}
BENCHMARK(BM_FormatLongDate);

} // namespace
