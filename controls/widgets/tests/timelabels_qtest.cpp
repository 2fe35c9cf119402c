/*
 * Tests for the date-time labels and the shared timer pool that drives the live status labels.
 * main sets TZ to Kolkata before the application starts, and init resets the format settings and
 * pins the clock to LocalNow before each test, so the local time, zone bias and expected texts
 * stay fixed. Base-label tests cover setting date and time parts, blanking near zero, format types
 * and bias. The pool tests show that a registered event or status label creates the pool, that it
 * fires events in registration order, and that it goes away when the last one leaves. The
 * status-label tests show how the chosen zone, GMT and Active decide what TimerTick displays.
 */
#include "Clock.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVBaseDateTimeLabel.h"
#include "QAVKITDateTime.h"
#include "QAVTimeStatusLabel.h"
#include "QAVTimerPool.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }
// Fraction of a day from hours, minutes and seconds: 14:05:09 is 50709 s, about 0.5869 of 86400.
TDateTime Time(int hour, int minute, int second) {
  return (hour * 3600 + minute * 60 + second) / 86400.0;
}

// The computer's clock reads Wednesday 30 May 2012, 14:05:09 in Kolkata (GMT+05:30, no
// daylight saving): GMT is 08:35:09 and Tokyo (GMT+09:00, no daylight saving) 17:35:09.
const TDateTime LocalNow = Date(2012, 5, 30) + Time(14, 5, 9);

using T = TQAVDateTimeFormatType;

} // namespace

class TimeLabelsTest : public QObject {
  Q_OBJECT

private slots:
  // Both steps run before every test, so settings or clock changes made by one test do not carry
  // into the next.
  void init() {
    CurrentFormatSettings() = FormatSettings{};
    PinClock(LocalNow);
  }

  void baseLabelStartsOnTheMomentOfCreation() {
    TQAVBaseDateTimeLabel label;
    QCOMPARE(label.AsDateTime(), LocalNow);
    QCOMPARE(label.text(), QString("30/05/2012 14:05"));
    // BIAS is the zone's offset from GMT in minutes with the sign reversed: +05:30 gives -330, and
    // the same rule gives -540 for Tokyo and 0 for GMT.
    QCOMPARE(label.BIAS(), -330);
    QVERIFY(label.UseLocal());
    QCOMPARE(label.Format(), std::string("dd/mm/yyyy hh:nn"));
    QCOMPARE(label.DOW(), 4);
    QCOMPARE(label.ISO_DOW(), 3);
    QCOMPARE(label.LongDOW(), std::string("Wednesday"));
    QCOMPARE(label.ShortMonth(), std::string("May"));
  }

  void components_data() {
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("value");
    QTest::addColumn<TDateTime>("expected");
    QTest::addColumn<QString>("error");
    // From 31 May 2012 14:05:09.
    QTest::newRow("day-31-kept-with-month-4") << 1 << 4 << Date(2012, 4, 1) + Time(14, 5, 9) << "";
    QTest::newRow("year-2013") << 0 << 2013 << Date(2013, 5, 31) + Time(14, 5, 9) << "";
    QTest::newRow("day-1") << 2 << 1 << Date(2012, 5, 1) + Time(14, 5, 9) << "";
    QTest::newRow("hour-23") << 3 << 23 << Date(2012, 5, 31) + Time(23, 5, 9) << "";
    // Out-of-range parts raise EConvertError with the message shown and leave the value unchanged;
    // this row and the next three cover hour 24, minute 60, month 13 and year 0.
    QTest::newRow("hour-24") << 3 << 24 << Date(2012, 5, 31) + Time(14, 5, 9) << "Invalid Time";
    QTest::newRow("minute-60") << 4 << 60 << Date(2012, 5, 31) + Time(14, 5, 9) << "Invalid Time";
    QTest::newRow("month-13") << 1 << 13 << Date(2012, 5, 31) + Time(14, 5, 9)
                              << "Invalid argument to date encode";
    QTest::newRow("year-0") << 0 << 0 << Date(2012, 5, 31) + Time(14, 5, 9)
                            << "Invalid argument to date encode";
  }

  void components() {
    QFETCH(int, component);
    QFETCH(int, value);
    QFETCH(TDateTime, expected);
    QFETCH(QString, error);
    TQAVBaseDateTimeLabel label;
    label.SetAsDateTime(Date(2012, 5, 31) + Time(14, 5, 9));
    // The setters take a Word; every row's value fits in one.
    const Word w = static_cast<Word>(value);
    QString raised;
    try {
      switch (component) {
      case 0:
        label.SetYear(w);
        break;
      case 1:
        label.SetMonth(w);
        break;
      case 2:
        label.SetDay(w);
        break;
      case 3:
        label.SetHour(w);
        break;
      case 4:
        label.SetMinute(w);
        break;
      }
    } catch (const EConvertError& e) {
      raised = e.what();
    }
    QCOMPARE(raised, error);
    // Compared with a tolerance of 1e-9 day, well under a millisecond, because the date and the
    // time are added in floating point.
    QVERIFY(std::abs(label.AsDateTime() - expected) < 1e-9);
  }

  // 0.5 / 86400 is half a second after the zero date; a fresh label blanks it, and with
  // BlankWhenZero off the zero date shows as 30/12/1899 00:00:00.
  void aValueWithinASecondOfZeroShowsNothing() {
    TQAVBaseDateTimeLabel label;
    label.SetFormatType(T::edtfShortDateLongTime);
    label.SetAsDateTime(0.5 / 86400);
    QCOMPARE(label.text(), QString());
    label.SetBlankWhenZero(false);
    QCOMPARE(label.text(), QString("30/12/1899 00:00:00"));
  }

  // SetFormat does not change the text under the default type, and RFC822 reports its format as
  // N/A; under edtfCustom the format string is used, and edtfCustomRFC822 adds the zone offset to
  // it.
  void formatIsWrittenOnlyForCustomTypes() {
    TQAVBaseDateTimeLabel label;
    label.SetFormat("yyyy");
    QCOMPARE(label.text(), QString("30/05/2012 14:05"));
    label.SetFormatType(T::edtfRFC822);
    QCOMPARE(label.Format(), std::string("N/A"));
    label.SetFormatType(T::edtfCustom);
    label.SetFormat("d mmmm yyyy");
    QCOMPARE(label.text(), QString("30 May 2012"));
    label.SetFormatType(T::edtfCustomRFC822);
    QCOMPARE(label.text(), QString("30 May 2012 (+0530)"));
  }

  // Setting a bias turns UseLocal off and changes the offset shown, +1000 for -600, but not the
  // clock time; UseLocal on restores -330 and +0530.
  void biasSwitchesUseLocalOff() {
    TQAVBaseDateTimeLabel label;
    label.SetFormatType(T::edtfLongRFC822);
    label.SetBIAS(-600);
    QVERIFY(!label.UseLocal());
    QCOMPARE(label.text(), QString("Wed, 30 May 12 14:05:09 (+1000)"));
    label.SetUseLocal(true);
    QCOMPARE(label.BIAS(), -330);
    QCOMPARE(label.text(), QString("Wed, 30 May 12 14:05:09 (+0530)"));
  }

  // The first status label creates the pool with interval 200, and each label adds one timer
  // event; when both labels are gone the pool is dropped, and the next label creates a new pool
  // with one event.
  void poolLivesWithTheLabels() {
    QVERIFY(TQAVTimerPool::Current() == nullptr);
    auto first = std::make_unique<TQAVTimeStatusLabel>();
    TQAVTimerPool* pool = TQAVTimerPool::Current();
    QVERIFY(pool != nullptr);
    QCOMPARE(pool->Interval(), 200);
    auto second = std::make_unique<TQAVTimeStatusLabel>();
    QCOMPARE(TQAVTimerPool::Current(), pool);
    QCOMPARE(pool->TimerEventCount(), 2);
    first.reset();
    QCOMPARE(pool->TimerEventCount(), 1);
    second.reset();
    QVERIFY(TQAVTimerPool::Current() == nullptr);
    TQAVTimeStatusLabel third;
    QVERIFY(TQAVTimerPool::Current() != nullptr);
    QCOMPARE(TQAVTimerPool::Current()->TimerEventCount(), 1);
  }

  void poolFiresItsEventsInOrder() {
    std::vector<int> fired;
    TQAVTimerEvent a, b, c;
    connect(&a, &TQAVTimerEvent::OnFireTimerEvent, [&] { fired.push_back(1); });
    connect(&b, &TQAVTimerEvent::OnFireTimerEvent, [&] { fired.push_back(2); });
    // The third removes the second during the first tick: it is not fired again after that.
    connect(&c, &TQAVTimerEvent::OnFireTimerEvent, [&] {
      fired.push_back(3);
      TQAVTimerPool::Unregister(&b);
    });
    // Registration order is the firing order; SetInterval(5) makes the ticks come quickly enough
    // for QTRY_VERIFY's wait.
    TQAVTimerPool::Register(&a);
    TQAVTimerPool::Register(&b);
    TQAVTimerPool::Register(&c);
    TQAVTimerPool::Current()->SetInterval(5);
    QTRY_VERIFY(fired.size() >= 5);
    QCOMPARE(std::vector<int>(fired.begin(), fired.begin() + 5), (std::vector<int>{1, 2, 3, 1, 3}));
    TQAVTimerPool::Unregister(&a);
    TQAVTimerPool::Unregister(&c);
    // Unregistering the last event drops the pool, so Current() is null again.
    QVERIFY(TQAVTimerPool::Current() == nullptr);
  }

  // A tick whose handler destroys both labels and unregisters itself leaves no pool behind;
  // qWait(20) lets later ticks fall due before a new label creates a new pool with exactly one
  // event.
  void aTickThatDestroysTheLastLabelsIsSafe() {
    auto first = std::make_unique<TQAVTimeStatusLabel>();
    auto second = std::make_unique<TQAVTimeStatusLabel>();
    TQAVTimerEvent killer;
    connect(&killer, &TQAVTimerEvent::OnFireTimerEvent, [&] {
      first.reset();
      second.reset();
      TQAVTimerPool::Unregister(&killer);
    });
    TQAVTimerPool::Register(&killer);
    TQAVTimerPool::Current()->SetInterval(5);
    QTRY_VERIFY(!first && !second);
    QVERIFY(TQAVTimerPool::Current() == nullptr);
    QTest::qWait(20);
    TQAVTimeStatusLabel next;
    QCOMPARE(TQAVTimerPool::Current()->TimerEventCount(), 1);
  }

  void theSharedTimerDrivesTheLabels() {
    TQAVTimeStatusLabel label;
    label.SetFormatType(T::edtfShortDateLongTime);
    // Only the pinned clock moves; the pool's own ticks refresh the label, which QTRY_COMPARE
    // waits for without calling TimerTick.
    PinClock(LocalNow + Time(0, 0, 1));
    QTRY_COMPARE(label.text(), QString("30/05/2012 14:05:10"));
  }

  // A bias set directly still shows 14:05:09 after a tick; a display name that matches a zone, in
  // any letter case, switches to that zone's spelling and bias -540, and the text changes only at
  // the next tick.
  void labelFollowsTheChosenZone() {
    TQAVTimeStatusLabel label;
    label.SetFormatType(T::edtfLongDateLongTime);
    label.SetBIAS(-480);
    label.TimerTick();
    QCOMPARE(label.text(), QString("Wednesday, 30 May 2012 14:05:09"));
    label.SetDisplayName("(gmt+09:00) asia/tokyo");
    QCOMPARE(label.KeyName(), std::string("Asia/Tokyo"));
    QCOMPARE(label.DisplayName(), std::string("(GMT+09:00) Asia/Tokyo"));
    QCOMPARE(label.BIAS(), -540);
    QVERIFY(!label.UseLocal());
    QCOMPARE(label.text(), QString("Wednesday, 30 May 2012 14:05:09"));
    label.TimerTick();
    QCOMPARE(label.text(), QString("Wednesday, 30 May 2012 17:35:09"));
    label.SetFormatType(T::edtfRFC822);
    QCOMPARE(label.text(), QString("30 May 12 17:35:09 (+0900)"));
  }

  // GMT gives bias 0, ZoneIndex -2 and no display name; UseLocal brings back Kolkata's -330 and
  // key name, and switching GMT on and then off again returns to local time.
  void gmtAndBackToLocal() {
    TQAVTimeStatusLabel label;
    label.SetFormatType(T::edtfShortDateLongTime);
    label.SetUseGMT(true);
    QVERIFY(!label.UseLocal());
    QCOMPARE(label.BIAS(), 0);
    QCOMPARE(label.ZoneIndex(), -2);
    QCOMPARE(label.DisplayName(), std::string());
    label.TimerTick();
    QCOMPARE(label.text(), QString("30/05/2012 08:35:09"));
    label.SetUseLocal(true);
    QVERIFY(!label.UseGMT());
    QCOMPARE(label.BIAS(), -330);
    QCOMPARE(label.KeyName(), std::string("Asia/Kolkata"));
    label.TimerTick();
    QCOMPARE(label.text(), QString("30/05/2012 14:05:09"));
    label.SetUseGMT(true);
    label.SetUseGMT(false);
    label.TimerTick();
    QCOMPARE(label.text(), QString("30/05/2012 14:05:09"));
  }

  // An unknown key name gives ZoneIndex -1 and falls back to the computer's bias -330, even after
  // Tokyo was chosen, while UseLocal stays off.
  void anUnknownZoneLeavesTheComputersClock() {
    TQAVTimeStatusLabel label;
    label.SetKeyName("Asia/Tokyo");
    label.SetKeyName("Nowhere/Atlantis");
    QCOMPARE(label.ZoneIndex(), -1);
    QCOMPARE(label.BIAS(), -330);
    QVERIFY(!label.UseLocal());
    label.SetFormatType(T::edtfShortDateLongTime);
    label.TimerTick();
    QCOMPARE(label.text(), QString("30/05/2012 14:05:09"));
  }

  // An inactive label ignores ticks: the clock has moved on an hour, but the text keeps 14:05:09
  // until the label is active again.
  void inactiveLabelKeepsItsValue() {
    TQAVTimeStatusLabel label;
    label.SetFormatType(T::edtfShortDateLongTime);
    label.SetActive(false);
    PinClock(LocalNow + Time(1, 0, 0));
    label.TimerTick();
    QCOMPARE(label.text(), QString("30/05/2012 14:05:09"));
    label.SetActive(true);
    label.TimerTick();
    QCOMPARE(label.text(), QString("30/05/2012 15:05:09"));
  }

  // The GMT word is replaced in the display names; once it is UTC, a name written with GMT no
  // longer matches, which gives ZoneIndex -1, and only the UTC form does.
  void gmtWordReplacedInTheZoneNames() {
    TQAVTimeStatusLabel label;
    label.SetKeyName("Asia/Tokyo");
    label.SetGMTStr("UTC");
    QCOMPARE(label.DisplayName(), std::string("(UTC+09:00) Asia/Tokyo"));
    label.SetDisplayName("(GMT+09:00) Asia/Tokyo");
    QCOMPARE(label.ZoneIndex(), -1);
    label.SetDisplayName("(UTC+09:00) Asia/Tokyo");
    QCOMPARE(label.KeyName(), std::string("Asia/Tokyo"));
  }
};

int main(int argc, char** argv) {
  // TZ is set and tzset called before the application exists, so every local time in the run is
  // Kolkata's.
  setenv("TZ", "Asia/Kolkata", 1);
  tzset();
  QApplication app(argc, argv);
  TimeLabelsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "timelabels_qtest.moc"
