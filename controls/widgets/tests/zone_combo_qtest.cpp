/*
 * Qt Test cases for the zone combo box. main sets TZ to New York and calls tzset before the
 * application object exists, so every local-zone assertion sees UTC-05:00 with US daylight rules.
 * Qt Test calls init before each test function, so each case also starts from the same date
 * settings. The cases cover the list's contents and ends, choosing the computer's zone, choosing
 * by key or display name, the empty views when no zone is chosen, relabelling of the "GMT" prefix,
 * and a choice made through the popup list, which must raise OnChange once.
 */
#include "DateControlsTesting.h"
#include "KronvelApplication.h"
#include "QAVKITTimeZones.h"
#include "QAVTZComboBox.h"

#include <QAbstractItemView>
#include <QSignalSpy>

#include <ctime>

// The computer's zone is pinned for the whole program: New York, whose rules are stable.
namespace {
// main puts this value in TZ, and the expected key name, labels, biases and rule texts below are
// all New York's.
constexpr char PinnedZone[] = "America/New_York";
} // namespace

class ZoneComboTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs init before every test function, so no case depends on date settings left behind
  // by another.
  void init() { UseEnglishDatesOnPinnedDay(); }

  void listsEveryZoneWestToEast() {
    TQAVTZComboBox combo;
    // A new combo is already filled but has nothing chosen: zoneIndex is -1 and the edit text is
    // empty.
    QVERIFY(combo.count() > 100);
    QCOMPARE(combo.zoneIndex(), -1);
    QCOMPARE(combo.currentText(), QString());
    TQAVTimeZoneArray zones;
    LoadTimeZones(zones);
    // The items follow LoadTimeZones one for one and in the same order, so the first and last
    // labels equal the array's first and last display names.
    QCOMPARE(combo.count(), static_cast<int>(zones.size()));
    QCOMPARE(combo.itemText(0), QString::fromStdString(zones.front().DisplayName));
    QCOMPARE(combo.itemText(combo.count() - 1), QString::fromStdString(zones.back().DisplayName));
  }

  void useLocalChoosesTheComputersZone() {
    TQAVTZComboBox combo;
    combo.SetUseLocal(true);
    QCOMPARE(combo.KeyName(), QString::fromLatin1(PinnedZone));
    QCOMPARE(combo.currentText(), QStringLiteral("(GMT-05:00) America/New York"));
    QCOMPARE(combo.DisplayName(), combo.currentText());
    // Biases are minutes with west positive: UTC-05:00 gives 300, and the daylight bias of -60
    // makes summer time 240.
    QCOMPARE(combo.BIAS(), 300);
    QCOMPARE(combo.StandardBIAS(), 0);
    QCOMPARE(combo.DaylightBIAS(), -60);
    QCOMPARE(combo.StandardName(), QStringLiteral("EST"));
    QCOMPARE(combo.DaylightName(), QStringLiteral("EDT"));
    QVERIFY(combo.UseDaylightTime());
    QCOMPARE(combo.DaylightDate(), QStringLiteral("2nd Sunday of March at 02:00:00"));
    QCOMPARE(combo.StandardDate(), QStringLiteral("1st Sunday of November at 02:00:00"));
    // wMonth 3 is the month behind the "2nd Sunday of March" text above.
    QCOMPARE(combo.DaylightSystemTime().wMonth, Word(3));
    QCOMPARE(combo.AsTimeZoneInfo().KeyName, std::string(PinnedZone));
  }

  // Choosing by one of the names, letter case ignored; a name no zone has chooses none.
  void chooseByName_data() {
    // Qt runs chooseByName once per row added here, fetching these three columns by name.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyName");
    QTest::addRow("key-name") << "KeyName"
                              << "Asia/Kolkata"
                              << "Asia/Kolkata";
    QTest::addRow("display-name-any-case") << "DisplayName"
                                           << "(gmt+10:00) australia/sydney"
                                           << "Australia/Sydney";
    // SetUseLocal(true) has already chosen New York, so an empty expected key shows that an
    // unknown name clears the choice rather than keeping the old zone.
    QTest::addRow("unknown-key-none") << "KeyName"
                                      << "Atlantis/Capital"
                                      << "";
  }

  void chooseByName() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, keyName);
    TQAVTZComboBox combo;
    combo.SetUseLocal(true);
    if (field == QStringLiteral("KeyName"))
      combo.SetKeyName(name);
    else
      combo.SetDisplayName(name);
    QCOMPARE(combo.KeyName(), keyName);
    // A zone index exists exactly when a key name is expected.
    QCOMPARE(combo.zoneIndex() >= 0, !keyName.isEmpty());
  }

  // Every view is empty or zero while no zone is chosen; a zone without daylight saving shows
  // "N/A" for its rules.
  void viewsOfNoZoneAndOfAZoneWithoutDaylightSaving() {
    TQAVTZComboBox combo;
    QCOMPARE(combo.DisplayName(), QString());
    QCOMPARE(combo.StandardDate(), QString());
    QCOMPARE(combo.BIAS(), 0);
    QVERIFY(!combo.UseDaylightTime());
    // With no zone chosen, the full record equals a value-initialised TQAVTimeZoneInfo.
    QVERIFY(combo.AsTimeZoneInfo() == TQAVTimeZoneInfo{});
    combo.SetKeyName(QStringLiteral("Asia/Kolkata"));
    // Kolkata is UTC+05:30, so its bias is -(5 × 60 + 30) = -330.
    QCOMPARE(combo.BIAS(), -330);
    QVERIFY(!combo.UseDaylightTime());
    QCOMPARE(combo.StandardDate(), QStringLiteral("N/A"));
    QCOMPARE(combo.DaylightDate(), QStringLiteral("N/A"));
  }

  void gmtTextReplacedAndTheChoiceKept() {
    TQAVTZComboBox combo;
    combo.SetUseLocal(true);
    // Relabelling rebuilds every item's text, yet the chosen zone and its key name stay the same.
    combo.SetGMTStr(QStringLiteral("UTC"));
    QCOMPARE(combo.KeyName(), QString::fromLatin1(PinnedZone));
    QCOMPARE(combo.currentText(), QStringLiteral("(UTC-05:00) America/New York"));
    // Only the first "GMT" of a name is replaced: "(UTC-12:00) Etc/GMT+12".
    for (int i = 0; i < combo.count(); ++i)
      QVERIFY2(combo.itemText(i).startsWith(QStringLiteral("(UTC")), qPrintable(combo.itemText(i)));
    // The label keeps its second "GMT" because only the leading one is swapped.
    QVERIFY(combo.findText(QStringLiteral("(UTC-12:00) Etc/GMT+12")) >= 0);
    // Switching back to "GMT" restores the original labels.
    combo.SetGMTStr(QStringLiteral("GMT"));
    QCOMPARE(combo.currentText(), QStringLiteral("(GMT-05:00) America/New York"));
  }

  void listChoiceSetsTheZone() {
    ControlForm<TQAVTZComboBox> form;
    form.control->SetUseLocal(true);
    QSignalSpy changed(form.control, &TQAVTZComboBox::OnChange);
    const int tokyo = form.control->findText(QStringLiteral("(GMT+09:00) Asia/Tokyo"));
    QVERIFY(tokyo >= 0);
    form.control->setFocus();
    // The choice goes through the open popup and the Return key, the way a user makes it, so
    // OnChange is raised by that path.
    form.control->showPopup();
    QAbstractItemView* list = form.control->view();
    list->setCurrentIndex(list->model()->index(tokyo, 0));
    QTest::keyClick(list, Qt::Key_Return);
    // One choice must raise OnChange exactly once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(form.control->zoneIndex(), tokyo);
    QCOMPARE(form.control->KeyName(), QStringLiteral("Asia/Tokyo"));
    // Tokyo is UTC+09:00, giving a bias of -540.
    QCOMPARE(form.control->BIAS(), -540);
  }
};

int main(int argc, char** argv) {
  // TZ must be set and tzset called before anything reads the local zone, so it happens before the
  // application object is built.
  qputenv("TZ", PinnedZone);
  tzset();
  TKronvelApplication app(argc, argv);
  ZoneComboTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "zone_combo_qtest.moc"
