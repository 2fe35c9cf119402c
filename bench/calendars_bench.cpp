// Our calendar conversions beside ICU's on the same random days of 1600..9999, with the ratio of
// the medians measured in this run and the number of days on which the two disagree.
#include "Computus.h"
#include "FixedDays.h"
#include "PerCall.h"
#include "QAVKITDateTime.h"
#include "QAVKITJewishDates.h"
#include "QAVKITMuslimDates.h"
#include "TQAVChristianYear.h"

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Each conversion benchmark walks all million days per iteration, hence the millisecond unit and
// PerCall(state, DayCount) turning a batch into time per day.
constexpr size_t DayCount = 1000000;
constexpr double MSecsPerDay = 86400000.0;
// Day number of 1 January 1970, ICU's epoch.
constexpr int UnixEpochDay = 25569;

// One random day in every form the compared functions take: our day number, the fixed count, its
// Gregorian date and ICU's milliseconds, all computed up front so the timed loops do only the
// conversion.
struct Day {
  TDateTime Date;
  int Fixed;
  CalendarDate Gregorian;
  UDate Millis;
};

const std::vector<Day>& RandomDays() {
  // Built on the first call with a fixed seed, so every benchmark and the disagreement count see
  // the same million days, and the build falls outside the timed loops.
  static const std::vector<Day> days = [] {
    std::mt19937 rng(20120530);
    // Days run from 1 January 1600 to MaxDateDay inclusive, and the same day can be drawn more
    // than once.
    std::uniform_int_distribution<int> pick(DayNumber(EncodeDateChecked(1600, 1, 1)), MaxDateDay);
    std::vector<Day> v(DayCount);
    for (Day& d : v) {
      const int day = pick(rng);
      d.Date = day;
      d.Fixed = DateToFixed(day);
      d.Gregorian = FixedToGregorian(d.Fixed);
      // This is midnight GMT of the day in ICU's milliseconds: day 25570 gives 86,400,000, which
      // is 2 January 1970. The calendars are created in GMT, so ICU reads the same date.
      d.Millis = (day - UnixEpochDay) * MSecsPerDay;
    }
    return v;
  }();
  return days;
}

std::unique_ptr<icu::Calendar> IcuCalendar(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> cal(
      icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale(locale), status));
  if (U_FAILURE(status))
    std::fprintf(stderr, "ICU calendar %s: %s\n", locale, u_errorName(status));
  return cal;
}

// ICU counts Hebrew months from Tishri (0) with Adar I (5) present only in leap years and Adar
// as 6; ours count from Nisan (1) with Adar II as 13.
constexpr int IcuShevat = 4;
constexpr int IcuAdarI = 5;
constexpr int IcuAdar = 6;

CalendarDate IcuHebrew(icu::Calendar& cal, UDate millis) {
  UErrorCode status = U_ZERO_ERROR;
  cal.setTime(millis, status);
  const int year = cal.get(UCAL_YEAR, status);
  const int month = cal.get(UCAL_MONTH, status);
  const int day = cal.get(UCAL_DATE, status);
  int ours;
  if (month <= IcuShevat)
    ours = month + 7;
  else if (month == IcuAdarI)
    ours = 12;
  else if (month == IcuAdar)
    ours = IsJewishLeapYear(year) ? 13 : 12;
  else
    ours = month - 6;
  return {year, ours, day};
}

// ICU's months start at 0 and ours at 1, hence the +1.
CalendarDate IcuIslamic(icu::Calendar& cal, UDate millis) {
  UErrorCode status = U_ZERO_ERROR;
  cal.setTime(millis, status);
  return {cal.get(UCAL_YEAR, status), cal.get(UCAL_MONTH, status) + 1, cal.get(UCAL_DATE, status)};
}

// Starts from the precomputed fixed count, so no Gregorian decoding is part of the time.
void BM_FixedToJewish(benchmark::State& state) {
  const auto& days = RandomDays();
  for (auto _ : state)
    for (const Day& d : days)
      benchmark::DoNotOptimize(FixedToJewish(d.Fixed));
  PerCall(state, DayCount);
}
BENCHMARK(BM_FixedToJewish)->Unit(benchmark::kMillisecond);

// The same conversion entered from a Gregorian year, month and day, so the figure includes that
// entry step.
void BM_DateToJewish(benchmark::State& state) {
  const auto& days = RandomDays();
  for (auto _ : state)
    for (const Day& d : days)
      benchmark::DoNotOptimize(DateToJewish(d.Gregorian.Year, d.Gregorian.Month, d.Gregorian.Day));
  PerCall(state, DayCount);
}
BENCHMARK(BM_DateToJewish)->Unit(benchmark::kMillisecond);

void BM_IcuHebrew(benchmark::State& state) {
  const auto& days = RandomDays();
  // The calendar is reused across calls, so each call is one setTime and three field reads.
  auto cal = IcuCalendar("@calendar=hebrew");
  for (auto _ : state)
    for (const Day& d : days)
      benchmark::DoNotOptimize(IcuHebrew(*cal, d.Millis));
  PerCall(state, DayCount);
}
BENCHMARK(BM_IcuHebrew)->Unit(benchmark::kMillisecond);

void BM_DateToMuslim(benchmark::State& state) {
  const auto& days = RandomDays();
  for (auto _ : state)
    for (const Day& d : days)
      benchmark::DoNotOptimize(DateToMuslim(d.Date));
  PerCall(state, DayCount);
}
BENCHMARK(BM_DateToMuslim)->Unit(benchmark::kMillisecond);

void BM_IcuIslamicCivil(benchmark::State& state) {
  const auto& days = RandomDays();
  auto cal = IcuCalendar("@calendar=islamic-civil");
  for (auto _ : state)
    for (const Day& d : days)
      benchmark::DoNotOptimize(IcuIslamic(*cal, d.Millis));
  PerCall(state, DayCount);
}
BENCHMARK(BM_IcuIslamicCivil)->Unit(benchmark::kMillisecond);

void BM_EasterSundayOf(benchmark::State& state) {
  const auto& days = RandomDays();
  // These years come from the first 4096 random days, so they share the 1600 lower bound. The
  // counter below sets what PerCall(state, years.size()) would.
  std::vector<int> years(4096);
  for (size_t i = 0; i < years.size(); ++i)
    years[i] = days[i].Gregorian.Year;
  for (auto _ : state)
    for (int year : years)
      benchmark::DoNotOptimize(EasterSundayOf(year));
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(years.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_EasterSundayOf);

// Builds the year object of each random year and reads every text the year screen shows.
void BM_ChristianYearTexts(benchmark::State& state) {
  const auto& days = RandomDays();
  std::vector<int> years(4096);
  for (size_t i = 0; i < years.size(); ++i)
    years[i] = days[i].Gregorian.Year;
  for (auto _ : state)
    for (int y : years) {
      // Here one per_call unit is one year object plus all fifteen of its texts.
      const TQAVChristianYear year(y);
      for (const std::string& text :
           {year.GetAsString(), year.FirstDay(), year.LastDay(), year.FirstMonday(),
            year.ChristmasDay(), year.Epiphany(), year.EasterSunday(), year.GoodFriday(),
            year.MaundyThursday(), year.AshWednesday(), year.AscensionDay(), year.Pentecost(),
            year.AdventStart(), year.ReformationDay(), year.AllSaintsDay()})
        benchmark::DoNotOptimize(text.data());
    }
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(years.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChristianYearTexts);

// Keeps the per-call figure of each benchmark (its median when repeated) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  // The per-call time in nanoseconds, keyed by the bare function name so the names PrintRatio
  // looks up match both plain and repeated runs.
  std::map<std::string, double> nsPerCall;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, the median aggregate is kept; without them, the single iteration run.
      // Individual repetitions are skipped so none overwrites the median.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const auto counter = run.counters.find("per_call");
      if ((median || single) && counter != run.counters.end())
        nsPerCall[run.run_name.function_name] = counter->second.value * 1e9;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// Prints nothing when either benchmark did not run, for instance when a filter excluded it. A
// ratio of 3.0 means ICU took three times as long per call.
void PrintRatio(const RatioReporter& reporter, const char* ours, const char* icu) {
  const auto a = reporter.nsPerCall.find(ours);
  const auto b = reporter.nsPerCall.find(icu);
  if (a == reporter.nsPerCall.end() || b == reporter.nsPerCall.end())
    return;
  std::printf("%-18s %8.1f ns   %-18s %8.1f ns   ICU / ours = %.1f\n", ours, a->second, icu,
              b->second, b->second / a->second);
}

// The fixed day of ICU's 1 Tishri of a Jewish year.
int IcuJewishNewYear(icu::Calendar& cal, int year) {
  UErrorCode status = U_ZERO_ERROR;
  // clear() drops the time left by earlier setTime calls, so only the year, month 0 (Tishri) and
  // day 1 set next define the date.
  cal.clear();
  cal.set(year, 0, 1);
  const UDate millis = cal.getTime(status);
  // floor turns ICU's midnight-GMT milliseconds into days since 1970. Adding UnixEpochDay gives
  // the day number, and FixedOfDayZero shifts it onto the scale compared with JewishNewYear.
  return static_cast<int>(std::floor(millis / MSecsPerDay)) + UnixEpochDay + FixedOfDayZero;
}

// The new year by the molad of Tishri and the four postponements, counted the traditional way:
// parts from 6 pm on the Sunday evening that starts the week of the first molad (BaHaRaD:
// Monday, 5 hours, 204 parts), months of 29 days 12 hours 793 parts.
int NewYearByPostponements(int year) {
  constexpr long long PartsPerDay = 25920;
  constexpr long long PartsPerHour = 1080;
  // Months elapsed before the year, at 235 months per 19 years: for year 2, (470 - 234) / 19 = 12.
  const long long months = (235LL * year - 234) / 19;
  // Each month adds 765433 parts, which is 29*25920 + 12*1080 + 793. The leading PartsPerDay puts
  // the first molad on day 1 (Monday), so day % 7 gives 0 Sunday, 2 Tuesday, 3 Wednesday and 5
  // Friday.
  const long long molad = PartsPerDay + 5 * PartsPerHour + 204 + months * 765433;
  long long day = molad / PartsPerDay;
  const long long time = molad % PartsPerDay;
  const int dow = static_cast<int>(day % 7);
  // Counting from 6 pm, 18 hours is noon, so a molad at or after noon moves the year to the next
  // day. The other two branches handle a Tuesday in a common year and a Monday after a leap year.
  if (time >= 18 * PartsPerHour)
    day += 1;
  else if (!IsJewishLeapYear(year) && dow == 2 && time >= 9 * PartsPerHour + 204)
    day += 2;
  else if (IsJewishLeapYear(year - 1) && dow == 1 && time >= 15 * PartsPerHour + 589)
    day += 1;
  // Sunday, Wednesday and Friday are refused. Since no two of them are adjacent, one day later is
  // always allowed.
  if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5)
    day += 1;
  return static_cast<int>(-1373428 + day);
}

// Days on which ICU gives another date. For each Jewish year concerned whose 1 Tishri ICU puts
// on another day, both answers are checked against the molad and the four postponements.
void PrintDisagreements() {
  const auto& days = RandomDays();
  auto hebrew = IcuCalendar("@calendar=hebrew");
  auto islamic = IcuCalendar("@calendar=islamic-civil");
  size_t hebrewDays = 0;
  size_t islamicDays = 0;
  std::map<int, CalendarDate> hebrewYears;
  for (const Day& d : days) {
    const CalendarDate ours = FixedToJewish(d.Fixed);
    if (IcuHebrew(*hebrew, d.Millis) != ours) {
      ++hebrewDays;
      // emplace keeps the first day found for each Jewish year, so the map's size counts distinct
      // years with any disagreement.
      hebrewYears.emplace(ours.Year, d.Gregorian);
    }
    if (IcuIslamic(*islamic, d.Millis) != *DateToMuslim(d.Date))
      ++islamicDays;
  }
  std::printf("Hebrew: ICU disagrees on %zu of %zu days, in %zu Jewish years\n", hebrewDays,
              days.size(), hebrewYears.size());
  size_t otherStart = 0;
  size_t icuByRules = 0;
  size_t oursByRules = 0;
  for (const auto& entry : hebrewYears) {
    const int year = entry.first;
    const int icuStart = IcuJewishNewYear(*hebrew, year);
    const int ourStart = JewishNewYear(year);
    // Years whose 1 Tishri both agree on are left out of the rule check.
    if (icuStart == ourStart)
      continue;
    ++otherStart;
    // Each bool adds 0 or 1, so a year can count for ICU, for ours, for both or for neither.
    icuByRules += icuStart == NewYearByPostponements(year);
    oursByRules += ourStart == NewYearByPostponements(year);
    // Only the first such year is printed, the smallest one since the map is ordered by year.
    if (otherStart == 1) {
      const CalendarDate ours = FixedToGregorian(ourStart);
      const CalendarDate icu = FixedToGregorian(icuStart);
      std::printf("  e.g. %d begins on %d-%02d-%02d; ICU says %d-%02d-%02d\n", year, ours.Year,
                  ours.Month, ours.Day, icu.Year, icu.Month, icu.Day);
    }
  }
  std::printf("  %zu of those years begin on another day in ICU; the molad and the four "
              "postponements agree with ICU in %zu of them, with ours in %zu",
              otherStart, icuByRules, oursByRules);
  std::printf("\nIslamic civil: ICU disagrees on %zu of %zu days\n", islamicDays, days.size());
}

} // namespace

int main(int argc, char** argv) {
  // Initialize consumes the library's own flags, and any argument left over ends the program with
  // status 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  // The reporter prints as usual and fills nsPerCall, which is read after the run.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintRatio(reporter, "BM_FixedToJewish", "BM_IcuHebrew");
  PrintRatio(reporter, "BM_DateToJewish", "BM_IcuHebrew");
  PrintRatio(reporter, "BM_DateToMuslim", "BM_IcuIslamicCivil");
  // Runs regardless of any filter: a full pass over the million days through both ICU calendars.
  PrintDisagreements();
  return 0;
}
