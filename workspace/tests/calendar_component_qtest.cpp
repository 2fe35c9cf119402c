// The data module's calendar component: its settings, the special days it shares with the
// preferences, and the calendar preferences that reach it on loading and on UpdateCalendar.
#include "DataFolder.h"
#include "GenPref.h"
#include "Main.h"
#include "QAVData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

// Declaring the member-pointer type lets a pointer to a TPreferences colour field be a QTest data
// column, so one test body covers every colour.
Q_DECLARE_METATYPE(TColor TPreferences::*)
Q_DECLARE_METATYPE(TCalColor)

class CalendarComponentTest : public QObject {
  Q_OBJECT

private slots:
  // Each test gets a new, empty temporary XDG_CONFIG_HOME, so configuration reads and writes stay
  // inside it; replacing the pointer deletes the previous folder.
  void init() {
    configHome_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", configHome_->path().toUtf8());
    Preferences() = TPreferences();
  }
  void cleanup() {
    // The form is destroyed before the data module, so the data module outlives the window, as in
    // main.
    form_.reset();
    dataModule_.reset();
  }

  void dataModuleSetsUpTheComponent() {
    dataModule_ = std::make_unique<TQAVDM>();
    // Constructing TQAVDM is what makes QAVDM point at a data module in these tests.
    const TQAVCalendar& calendar = QAVDM->QAVCalendar1;
    QCOMPARE(calendar.Title, QString("Enter Desired Date"));
    QCOMPARE(calendar.DispFont, QString("Verdana"));
    QVERIFY(calendar.UseHTMLinHints && calendar.InclWorkInHint);
    QVERIFY(!calendar.HideWeekNos);
    QVERIFY(calendar.Position == TQAVCalPosition::poOwnerFormCenter);
    QVERIFY(calendar.WeekEndDays == DefaultWeekEndDays);
    QCOMPARE(calendar.UICtrl, &QAVDM->UICtrl);
    QCOMPARE(calendar.Colors[TCalColor::Special], RGBColor(192, 220, 192));
  }

  void specialDaysAreThePreferencesList() {
    dataModule_ = std::make_unique<TQAVDM>();
    // A day added to the preferences after the data module was built appears in the calendar, so
    // both read one list.
    Preferences().SpecialDays.AddSpecialDay({"Founders Day", 41059, true, false});
    QCOMPARE(QAVDM->QAVCalendar1.SpecialDays().Count(), 1);
    QCOMPARE(QAVDM->QAVCalendar1.SpecialDays().GetSpecialDayDesc(0), std::string("Founders Day"));
  }

  void updateCalendarCopiesEachColour_data() {
    QTest::addColumn<TColor TPreferences::*>("preference");
    QTest::addColumn<TCalColor>("role");
    QTest::newRow("Day Colour") << &TPreferences::DayColour << TCalColor::Day;
    QTest::newRow("Day Font Colour") << &TPreferences::DayFontColour << TCalColor::DayFont;
    QTest::newRow("Weekend Colour") << &TPreferences::WeekendColour << TCalColor::WeekEnd;
    QTest::newRow("WeekNo Colour") << &TPreferences::WeekNoColour << TCalColor::WeekNo;
    QTest::newRow("WeekNo Font Colour") << &TPreferences::WeekNoFontColour << TCalColor::WeekNoFont;
    QTest::newRow("Cal Heading Font Colour")
        << &TPreferences::CalHeadingFontColour << TCalColor::HeadingFont;
    QTest::newRow("Other Month Colour") << &TPreferences::OtherMonthColour << TCalColor::OtherMonth;
    QTest::newRow("Selected Day Colour") << &TPreferences::SelectedDayColour << TCalColor::Selected;
    QTest::newRow("Selected Day Font Colour")
        << &TPreferences::SelectedDayFontColour << TCalColor::SelFont;
    QTest::newRow("Special Day Colour") << &TPreferences::SpecialDayColour << TCalColor::Special;
    QTest::newRow("Special Day Font Colour")
        << &TPreferences::SpecialDayFontColour << TCalColor::SpecialFont;
  }

  void updateCalendarCopiesEachColour() {
    QFETCH(TColor TPreferences::*, preference);
    QFETCH(TCalColor, role);
    dataModule_ = std::make_unique<TQAVDM>();
    // Only the chosen role may change; every other colour must keep its value from before
    // UpdateCalendar.
    const TQAVCalColors before = QAVDM->QAVCalendar1.Colors;
    Preferences().*preference = RGBColor(1, 2, 3);
    QAVDM->UpdateCalendar();
    TQAVCalColors expected = before;
    expected[role] = RGBColor(1, 2, 3);
    QVERIFY(QAVDM->QAVCalendar1.Colors == expected);
  }

  void loadedPreferencesReachTheComponent() {
    const TDataLocation location = LocateDataFolder(false);
    // mkpath is needed because the data folder does not yet exist under the new configuration
    // home.
    QVERIFY(QDir().mkpath(QString::fromStdString(location.DataFolder)));
    {
      std::ofstream config(location.ConfigFile(), std::ios::binary);
      // Three settings in a CRLF [Defaults] section; the checks below expect each one on the
      // component.
      config << "[Defaults]\r\nCal ISOMode=1\r\nWeekend Colour=255\r\nCalendar Font=Arial\r\n";
    }
    dataModule_ = std::make_unique<TQAVDM>();
    // The checks run only after the main form is built, following the construction order used in
    // main.
    form_ = std::make_unique<TMainForm>();
    const TQAVCalendar& calendar = QAVDM->QAVCalendar1;
    QVERIFY(calendar.ISOMode);
    QCOMPARE(calendar.Colors[TCalColor::WeekEnd], 255);
    QCOMPARE(calendar.DispFont, QString("Arial"));
  }

private:
  std::unique_ptr<QTemporaryDir> configHome_;
  std::unique_ptr<TQAVDM> dataModule_;
  std::unique_ptr<TMainForm> form_;
};

QTEST_MAIN(CalendarComponentTest)
#include "calendar_component_qtest.moc"
