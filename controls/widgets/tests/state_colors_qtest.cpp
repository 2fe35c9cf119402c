/*
 * Table test for ResolveStateColors, which picks the background, text and border colours and the
 * bold flag from a complete colour set and the control's state (enabled, read-only, focused, hot,
 * special and sign). DistinctSet gives every colour slot a different number, so each expected
 * integer names the slot that was chosen. Rows then change ShowFocus and HotTracking and fix the
 * precedence: disabled wins over everything, shown focus wins over hot, and special wins over
 * read-only.
 */
#include "StateColors.h"

#include <QtTest>

namespace {

// A set whose every colour is distinct, so a row can tell which one was picked.
TQAVCompleteColorSet DistinctSet() {
  TQAVCompleteColorSet set;
  set.RWColor = 1;
  set.RWFontColor = 2;
  set.ROColor = 3;
  set.ROFontColor = 4;
  set.FocusColor = 5;
  set.FocusFontColor = 6;
  set.HotColor = 7;
  set.HotFontColor = 8;
  set.SpecialColor = 9;
  set.SpecialFontColor = 10;
  set.DisabledColor = 11;
  set.DisabledFontColor = 12;
  set.NegFontColor = 13;
  set.ZeroFontColor = 14;
  set.PosFontColor = 15;
  set.BorderColor = 16;
  set.FocusBorderColor = 17;
  set.HotBorderColor = 18;
  set.FocusFontStyle.Bold = true;
  set.ShowFocus = true;
  set.HotTracking = true;
  set.NumberColors = true;
  return set;
}

} // namespace

class StateColorsTest : public QObject {
  Q_OBJECT

private slots:
  void resolve_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("hot");
    QTest::addColumn<bool>("special");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("showFocus");
    QTest::addColumn<bool>("hotTracking");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("fontColor");
    QTest::addColumn<int>("borderColor");
    QTest::addColumn<bool>("bold");
    // Sign 1 selects PosFontColor (15), 0 ZeroFontColor (14) and -1 NegFontColor (13); an editable
    // positive value uses RWColor 1 and the plain BorderColor 16.
    QTest::newRow("editable positive")
        << true << false << false << false << false << 1 << true << true << 1 << 15 << 16 << false;
    QTest::newRow("read-only zero")
        << true << true << false << false << false << 0 << true << true << 3 << 14 << 16 << false;
    // Disabled uses DisabledColor 11 and DisabledFontColor 12, and 12 is also used for the border;
    // there is no bold even though the control is focused.
    QTest::newRow("disabled wins over focus and sign")
        << false << false << true << true << true << -1 << true << true << 11 << 12 << 12 << false;
    QTest::newRow("focused negative keeps the sign colour")
        << true << false << true << false << false << -1 << true << true << 5 << 13 << 17 << true;
    // With ShowFocus off the background and text stay the editable ones, but the border still
    // takes FocusBorderColor 17.
    QTest::newRow("focused without ShowFocus: editable, focus border")
        << true << false << true << false << false << 1 << false << true << 1 << 15 << 17 << false;
    QTest::newRow("focus wins over the mouse")
        << true << false << true << true << false << 1 << true << true << 5 << 15 << 17 << true;
    QTest::newRow("hot read-only")
        << true << true << false << true << false << 1 << true << true << 7 << 15 << 18 << false;
    // With HotTracking off, hot is ignored and the read-only colours 3 and 16 apply.
    QTest::newRow("hot without tracking: read-only")
        << true << true << false << true << false << 1 << true << false << 3 << 15 << 16 << false;
    // Special uses SpecialFontColor 10 instead of the negative sign colour, while the border stays
    // plain.
    QTest::newRow("special wins over read-only, keeps its text colour")
        << true << true << false << false << true << -1 << true << true << 9 << 10 << 16 << false;
  }
  void resolve() {
    QFETCH(bool, enabled);
    QFETCH(bool, readOnly);
    QFETCH(bool, focused);
    QFETCH(bool, hot);
    QFETCH(bool, special);
    QFETCH(int, sign);
    QFETCH(bool, showFocus);
    QFETCH(bool, hotTracking);
    QFETCH(int, color);
    QFETCH(int, fontColor);
    QFETCH(int, borderColor);
    QFETCH(bool, bold);
    TQAVCompleteColorSet set = DistinctSet();
    set.ShowFocus = showFocus;
    set.HotTracking = hotTracking;
    const TQAVStateColors colors =
        ResolveStateColors(set, {enabled, readOnly, focused, hot, special, sign});
    QCOMPARE(colors.Color, color);
    QCOMPARE(colors.FontColor, fontColor);
    QCOMPARE(colors.BorderColor, borderColor);
    QCOMPARE(colors.FontStyle.Bold, bold);
  }

  // With NumberColors off, a negative editable value takes RWFontColor 2 instead of NegFontColor
  // 13.
  void signIgnoredWithoutNumberColours() {
    TQAVCompleteColorSet set = DistinctSet();
    set.NumberColors = false;
    QCOMPARE(ResolveStateColors(set, {true, false, false, false, false, -1}).FontColor, 2);
  }
};

// Runs without a GUI application because the resolver is only given values, not widgets.
QTEST_GUILESS_MAIN(StateColorsTest)
#include "state_colors_qtest.moc"
