#include "CalPanelGeometry.h"
#include "Clock.h"
#include "QAVCalPanel.h"
#include "QAVKITDateTime.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

// A calendar panel repaints on every date change and computes a hint on every pointer move.
// Targets: one paint (rendered into an image, offscreen) within 2 ms, one pointer move that
// changes the hint within 50 us. The references in the same run are filling the same image
// and a pointer move that keeps its hint, so the ratios show what the cells and the hint text
// cost.

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "calpanel_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// A screen's panel with a month of special days and a few marked dates.
struct Panel {
  TQAVCalPanel panel;
  QImage image{272, 200, QImage::Format_ARGB32_Premultiplied};

  Panel() {
    panel.resize(image.size());
    panel.SetFrameStyle(TQAVCalFrameStyle::ecfsSimple);
    panel.SetUseHTMLinHints(true);
    panel.SetInclWorkInHint(true);
    panel.SetDate(EncodeDateChecked(2012, 5, 30));
    TQAVHolidayList holidays;
    for (int day = 1; day <= 31; day += 3)
      holidays.push_back(
          {"Holiday " + std::to_string(day), EncodeDateChecked(2012, 5, day), day % 2 == 0, false});
    panel.SetHolidayList(holidays);
    panel.DateList().Append(EncodeDateChecked(2012, 5, 9));
    panel.UnavailableList().Append(EncodeDateChecked(2012, 5, 10));
  }

  QPoint Centre(int row, int column) const {
    const TCalPanelGeometry g(panel.width(), panel.height(), panel.NoDisplayWeeks(), true);
    const TCalCellRect r = g.CellRect(row, column);
    return {r.Left + r.Width / 2, r.Top + r.Height / 2};
  }

  void Move(QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
  }
};

void BM_FillImageReference(benchmark::State& state) {
  App();
  Panel p;
  for (auto _ : state) {
    QPainter painter(&p.image);
    painter.fillRect(p.image.rect(), Qt::white);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillImageReference);

void BM_PaintPanel(benchmark::State& state) {
  App();
  Panel p;
  for (auto _ : state) {
    p.panel.render(&p.image);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintPanel);

void BM_MoveKeepingTheHintReference(benchmark::State& state) {
  App();
  Panel p;
  const QPoint a = p.Centre(3, 4);
  const QPoint b = a + QPoint(1, 1);
  bool flip = false;
  for (auto _ : state) {
    p.Move((flip = !flip) ? a : b);
    benchmark::DoNotOptimize(p.panel.LastHint().data());
  }
}
BENCHMARK(BM_MoveKeepingTheHintReference);

void BM_MoveChangingTheHint(benchmark::State& state) {
  App();
  Panel p;
  // 28 May carries a special day, 29 May none: the hint alternates between them.
  const QPoint a = p.Centre(5, 2);
  const QPoint b = p.Centre(5, 3);
  bool flip = false;
  for (auto _ : state) {
    p.Move((flip = !flip) ? a : b);
    benchmark::DoNotOptimize(p.panel.LastHint().data());
  }
}
BENCHMARK(BM_MoveChangingTheHint);

} // namespace
