// The data module's two control links: their settings, and the colour preferences that reach
// the input link when the main window loads them and the result link through the copy.
#include "DataFolder.h"
#include "GenPref.h"
#include "Main.h"
#include "QAVData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

class UILinksTest : public QObject {
  Q_OBJECT

private slots:
  // Each test gets a fresh temporary configuration home through XDG_CONFIG_HOME and resets the
  // in-memory preferences, so no file or value carries over from an earlier test or row.
  void init() {
    configHome_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", configHome_->path().toUtf8());
    Preferences() = TPreferences();
  }
  // Destroys the window before the data module, the same order the program uses when it ends.
  void cleanup() {
    form_.reset();
    dataModule_.reset();
  }

  // Each row names the link it checks: the input link UICtrl or the result link GrpUICtrl; only
  // the null text and keyboard-null setting differ between them.
  void linkSettings_data() {
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("nullStr");
    QTest::addColumn<bool>("allowKbdNull");
    QTest::newRow("UICtrl") << false << "<unavailable>" << true;
    QTest::newRow("GrpUICtrl") << true << "<empty>" << false;
  }
  void linkSettings() {
    QFETCH(bool, result);
    QFETCH(QString, nullStr);
    QFETCH(bool, allowKbdNull);
    dataModule_ = std::make_unique<TQAVDM>();
    // QAVDM refers to the data module built on the line above, so the link is read from that fresh
    // instance.
    const TQAVUICtrl& link = result ? QAVDM->GrpUICtrl : QAVDM->UICtrl;
    QCOMPARE(link.NullStr(), nullStr);
    QCOMPARE(link.AllowKbdNull(), allowKbdNull);
    QVERIFY(link.EnterAsTab() && link.ESCAsUndo() && link.ArrowsAsTab());
    QVERIFY(link.NoTabStopOnReadOnly());
    QVERIFY(link.ColorSet().Flat);
    QVERIFY(link.ColorSet().NumberColors);
    QVERIFY(link.ColorSet().ShowFocus && link.ColorSet().HotTracking);
    // Both links start with the same read-only and heading background colours, and these defaults
    // reappear as the unchanged columns in colourPreferencesLoaded_data.
    QCOMPARE(link.ColorSet().ROColor, RGBColor(240, 255, 255));
    QCOMPARE(link.ColorSet().HeadingBkColor, RGBColor(255, 251, 240));
  }

  // A later change of UICtrl's set reaches GrpUICtrl with plain fonts and rounded frames.
  void colorSetCopiedWithPlainFonts() {
    dataModule_ = std::make_unique<TQAVDM>();
    // The set is taken by value, edited, and pushed back through SetColorSet, which is what
    // carries the change across to GrpUICtrl.
    TQAVCompleteColorSet set = QAVDM->UICtrl.ColorSet();
    set.FocusFontStyle.Bold = true;
    set.ROFontStyle.Italic = true;
    set.HotFontStyle.Underline = true;
    set.RWFontStyle.Bold = true;
    set.SpecialFontStyle.Bold = true;
    set.DisabledColor = RGBColor(1, 2, 3);
    QAVDM->UICtrl.SetColorSet(set);
    const TQAVCompleteColorSet& copy = QAVDM->GrpUICtrl.ColorSet();
    QCOMPARE(copy.DisabledColor, RGBColor(1, 2, 3));
    QVERIFY(copy.FocusFontStyle == TQAVFontStyle{});
    QVERIFY(copy.ROFontStyle == TQAVFontStyle{});
    QVERIFY(copy.HotFontStyle == TQAVFontStyle{});
    QVERIFY(copy.RWFontStyle == TQAVFontStyle{});
    // Of the five font styles, only the special one keeps its bold in the copy; the other four
    // come back equal to a default TQAVFontStyle.
    QVERIFY(copy.SpecialFontStyle.Bold);
    QVERIFY(copy.GroupFrameStyle == TQAVGroupFrameStyle::egfRounded);
    QVERIFY(QAVDM->UICtrl.ColorSet().GroupFrameStyle == TQAVGroupFrameStyle::egfSquare);
  }

  // Each row writes one or two entries under [Defaults]; the other columns expect the link
  // defaults, so a row shows that only its own entry changed the set.
  void colourPreferencesLoaded_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("roColor");
    QTest::addColumn<int>("focusColor");
    QTest::addColumn<int>("hotColor");
    QTest::addColumn<bool>("showFocus");
    QTest::addColumn<bool>("hotTracking");
    QTest::addColumn<int>("headingBkColor");
    QTest::newRow("read-only colour")
        << "Read Only Color=255" << 255 << RGBColor(255, 255, 128) << RGBColor(0, 255, 255) << true
        << true << RGBColor(255, 251, 240);
    QTest::newRow("focus colour and no focus showing")
        << "On Focus Color=65280\r\nShow Focus=0" << RGBColor(240, 255, 255) << 65280
        << RGBColor(0, 255, 255) << false << true << RGBColor(255, 251, 240);
    QTest::newRow("hot colour, no hot tracking")
        << "Hot Color=16711680\r\nHot Tracking=0" << RGBColor(240, 255, 255)
        << RGBColor(255, 255, 128) << 16711680 << true << false << RGBColor(255, 251, 240);
    QTest::newRow("form colour is the heading background")
        << "Form Color=12345" << RGBColor(240, 255, 255) << RGBColor(255, 255, 128)
        << RGBColor(0, 255, 255) << true << true << 12345;
  }
  void colourPreferencesLoaded() {
    QFETCH(QString, entry);
    QFETCH(int, roColor);
    QFETCH(int, focusColor);
    QFETCH(int, hotColor);
    QFETCH(bool, showFocus);
    QFETCH(bool, hotTracking);
    QFETCH(int, headingBkColor);
    // The data folder lies under the temporary home set in init, so it must be created before the
    // file can be written.
    const TDataLocation location = LocateDataFolder(false);
    QVERIFY(QDir().mkpath(QString::fromStdString(location.DataFolder)));
    {
      std::ofstream config(location.ConfigFile(), std::ios::binary);
      config << "[Defaults]\r\n" << entry.toStdString() << "\r\n";
    }
    dataModule_ = std::make_unique<TQAVDM>();
    // Creating the window loads the preferences; checking both links shows that the loaded colours
    // also reached GrpUICtrl through the copy.
    form_ = std::make_unique<TMainForm>();
    for (const TQAVUICtrl* link : {&QAVDM->UICtrl, &QAVDM->GrpUICtrl}) {
      const TQAVCompleteColorSet& set = link->ColorSet();
      QCOMPARE(set.ROColor, roColor);
      QCOMPARE(set.FocusColor, focusColor);
      QCOMPARE(set.HotColor, hotColor);
      QCOMPARE(set.ShowFocus, showFocus);
      QCOMPARE(set.HotTracking, hotTracking);
      QCOMPARE(set.HeadingBkColor, headingBkColor);
    }
  }

private:
  std::unique_ptr<QTemporaryDir> configHome_;
  // The data module is always created before the window and destroyed after it.
  std::unique_ptr<TQAVDM> dataModule_;
  std::unique_ptr<TMainForm> form_;
};

QTEST_MAIN(UILinksTest)
#include "ui_links_qtest.moc"
