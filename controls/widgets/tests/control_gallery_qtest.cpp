/*
 * Renders a control gallery built over two UI links that share one colour set with focus display
 * on. It then samples a pixel of each edit to count how many are drawn in the focus colour. The
 * render must leave no widget inside the gallery holding the focus.
 */
#include "ControlGallery.h"
#include "QAVKITEdit.h"
#include "QAVUICtrl.h"

#include <QtTest>

class ControlGalleryTest : public QObject {
  Q_OBJECT

private slots:
  // The picture shows the focused column in the focus colour although only one control can
  // hold the focus, and leaves no control focused behind.
  void focusedColumnDrawnFocused() {
    TQAVUICtrl input, result;
    input.SetNullStr(QStringLiteral("<unavailable>"));
    result.SetNullStr(QStringLiteral("<empty>"));
    TQAVCompleteColorSet set;
    set.Flat = true;
    set.ShowFocus = true;
    set.FocusColor = RGBColor(255, 255, 128);
    set.RWColor = RGBColor(255, 255, 255);
    input.SetColorSet(set);
    result.SetColorSet(set);
    TControlGallery gallery(&input, &result);
    const QImage picture = gallery.Render();
    QVERIFY(!picture.isNull());
    QVERIFY(QApplication::focusWidget() == nullptr ||
            !gallery.isAncestorOf(QApplication::focusWidget()));

    const QList<TQAVKITEdit*> edits = gallery.findChildren<TQAVKITEdit*>();
    QVERIFY(edits.size() >= 2);
    int focusedCells = 0;
    for (TQAVKITEdit* edit : edits) {
      // Three pixels in from the left edge at half height falls inside the edit's fill. The point
      // is scaled by the device pixel ratio because the picture's pixels are physical ones.
      const QPoint inside = edit->geometry().topLeft() + QPoint(3, edit->height() / 2);
      const QColor shown = picture.pixelColor(inside * picture.devicePixelRatio());
      if (shown == QColor(255, 255, 128))
        ++focusedCells;
    }
    QCOMPARE(focusedCells, 2);
  }
};

QTEST_MAIN(ControlGalleryTest)
#include "control_gallery_qtest.moc"
