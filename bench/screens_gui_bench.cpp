#include "DateCalcs.h"
#include "DateCalcsForm.h"
#include "YearCalcs.h"
#include "YearCalcsForm.h"

#include <QApplication>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One application for the whole run, drawn offscreen so that the benchmark needs no display.
QApplication& App() {
  static int argc = 1;
  static char name[] = "screens_gui_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

// The year screen's Process with every field written into its widgets, every log box checked.
void BM_YearScreenProcess(benchmark::State& state) {
  App();
  TYearCalcsForm form;
  form.setLogStates(AllLogStates(YearCalcsRows));
  for (auto _ : state) {
    form.Process();
    benchmark::DoNotOptimize(form.GetLogInfo());
  }
}
BENCHMARK(BM_YearScreenProcess)->Unit(benchmark::kMicrosecond);

// Reference in the same run: the same computation and line without the widgets.
void BM_YearComputation(benchmark::State& state) {
  const LogStates all = AllLogStates(YearCalcsRows);
  const YearCalcsInput input = YearCalcsInputThisYear();
  for (auto _ : state) {
    const ScreenOutput out = ProcessYearCalcs(input, NumberPreferences{});
    benchmark::DoNotOptimize(GetLogInfo(out, YearCalcsRows, all));
  }
}
BENCHMARK(BM_YearComputation)->Unit(benchmark::kMicrosecond);

void BM_DateScreenProcess(benchmark::State& state) {
  App();
  TDateCalcsForm form;
  form.setLogStates(AllLogStates(DateCalcsRows));
  for (auto _ : state) {
    form.Process();
    benchmark::DoNotOptimize(form.GetLogInfo());
  }
}
BENCHMARK(BM_DateScreenProcess)->Unit(benchmark::kMicrosecond);

void BM_DateComputation(benchmark::State& state) {
  const LogStates all = AllLogStates(DateCalcsRows);
  const DateCalcsInput input = DateCalcsInputToday();
  for (auto _ : state) {
    const ScreenOutput out = ProcessDateCalcs(input, NumberPreferences{});
    benchmark::DoNotOptimize(GetLogInfo(out, DateCalcsRows, all));
  }
}
BENCHMARK(BM_DateComputation)->Unit(benchmark::kMicrosecond);

// Switching between the two screens as the host does: show the other page, refresh its
// preferences and settings, and paint the window.
void BM_SwitchScreens(benchmark::State& state) {
  App();
  QStackedWidget pages;
  auto* year = new TYearCalcsForm;
  auto* date = new TDateCalcsForm;
  pages.addWidget(year);
  pages.addWidget(date);
  pages.resize(1000, 700);
  pages.show();
  QCoreApplication::processEvents();
  bool toDate = true;
  for (auto _ : state) {
    TCalcFrame* next = toDate ? static_cast<TCalcFrame*>(date) : static_cast<TCalcFrame*>(year);
    pages.setCurrentWidget(next);
    next->UpdatePreferences();
    next->UpdateSettings();
    pages.repaint();
    toDate = !toDate;
  }
}
BENCHMARK(BM_SwitchScreens)->Unit(benchmark::kMillisecond);

} // namespace
