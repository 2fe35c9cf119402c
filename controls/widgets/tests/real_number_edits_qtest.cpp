/*
 * Tests for the signed real-number edit and its positive-only variant, mostly table-driven. Each
 * row of a *_data table carries a FloatSetup function that configures a fresh edit before it gets
 * a value or keys, so one test body covers many option combinations. Tests that type go through a
 * TestForm, whose `next` widget receives the focus on leaving, and TypeKeys, where braced tokens
 * such as {End} or {Shift+Left} stand for special keys; Enter comes before any typing. Checks
 * cover the shown text, the value read back by AsFloat, and the error boxes captured by
 * RecordedBoxes.
 */
#include "NumberEditTesting.h"
#include "QAVFloatEdit.h"
#include "QAVPosFloatEdit.h"
#include "QAVUICtrl.h"

#include <QSignalSpy>

#include <functional>

namespace {

using FloatSetup = std::function<void(TQAVFloatEdit&)>;

// Leaves every option as constructed, so rows that use it check the defaults, such as the four
// decimals in the first display row.
void Defaults(TQAVFloatEdit&) {}

// The places count is captured by copy, so the returned lambda stays valid after this call
// returns.
FloatSetup Decimals(int places) {
  return [places](TQAVFloatEdit& e) { e.SetDecimalPlaces(places); };
}

// Removing eutFormat from the UI usage lets the edit's own SetNegAsBrackets decide, as the third
// bracketsFromLink row shows for a linked edit; decimals are applied first, like in Decimals.
FloatSetup Brackets(int places) {
  return [places](TQAVFloatEdit& e) {
    e.SetDecimalPlaces(places);
    e.SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutFormat));
    e.SetNegAsBrackets(true);
  };
}

// Dot for groups and comma for decimals; rows expect both in the shown text and accept the comma
// when typed.
void GermanSeparators(TQAVFloatEdit& e) {
  e.SetCustomSeparators(true);
  e.SetCustomThousands(QStringLiteral("."));
  e.SetCustomDecimal(QStringLiteral(","));
}

void TrimmedZeroes(TQAVFloatEdit& e) { e.SetTrimTrailingZeroes(true); }
// With essExit, a value set from code without focus is shown grouped, as the grouped-on-exit row
// expects.
void GroupedOnExit(TQAVFloatEdit& e) { e.SetThousandSeparators(TQAVSeparatorStyle::essExit); }
void PosSign(TQAVFloatEdit& e) { e.SetShowPosSign(true); }
// The held value is divided by the scale for display: 250 shows as 2.5000.
void Hundredths(TQAVFloatEdit& e) { e.SetScale(100); }
// A scale of 0 shows 250 as 250.0000, the same as a scale of 1.
void ScaleZero(TQAVFloatEdit& e) { e.SetScale(0); }
void ReadOnly(TQAVFloatEdit& e) { e.setReadOnly(true); }

// Builds on GroupedOnExit; lakh grouping splits off the last three whole digits and then pairs, so
// 1234567.5 shows as 12,34,567.5000.
void LakhGrouping(TQAVFloatEdit& e) {
  GroupedOnExit(e);
  e.SetLakhFormatting(true);
}

// The eight characters include the decimal point and the sign: 3.5 pads to 00003.50, while for
// -3.5 the minus takes the place of one leading zero, giving -0003.50.
void ZeroPadToEight(TQAVFloatEdit& e) {
  e.SetDecimalPlaces(2);
  e.SetMaxLength(8);
  e.SetZeroPad(true);
}

// The prefix appears only because ShowComparisonType is on; 10 then shows as ">= 10.0000", with
// one space after the operator.
void AtLeast(TQAVFloatEdit& e) {
  e.SetShowComparisonType(true);
  e.SetComparisonType(TQAVComparisonType::ecGreaterEq);
}

// The edit's own blank rule, whatever a link says.
void BlankZeroCompared(TQAVFloatEdit& e) {
  // Blanking zero also drops the comparison prefix, so 0.0 shows as an empty text instead of a
  // bare operator.
  e.SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutBlank_Null));
  e.SetBlankWhenZero(true);
  e.SetShowComparisonType(true);
}

void GermanGrouped(TQAVFloatEdit& e) {
  GermanSeparators(e);
  GroupedOnExit(e);
}

// Typing rows show what forced decimals mean: no third decimal, no digit inserted among the
// decimals, whole digits still accepted, and a selected decimal can be replaced.
void ForcedTwoDecimals(TQAVFloatEdit& e) {
  e.SetDecimalPlaces(2);
  e.SetForceDecimals(true);
}

void Compared(TQAVFloatEdit& e) { e.SetShowComparisonType(true); }
void AutoGrouping(TQAVFloatEdit& e) { e.SetThousandSeparators(TQAVSeparatorStyle::essAuto); }

// With NumPadDecimal on, the keypad decimal key types the custom separator, a comma here, instead
// of a dot.
void GermanKeypad(TQAVFloatEdit& e) {
  GermanSeparators(e);
  e.SetNumPadDecimal(true);
}

// Computed in long double precision; fullAccuracy compares AsFloat with it using ==, so any
// rounding of the held value is detected.
constexpr Extended OneThird = 1.0L / 3.0L;

} // namespace

// Registers the setup type with the meta-type system so data columns can hold it and QFETCH can
// read it back.
Q_DECLARE_METATYPE(FloatSetup)

class RealNumberEditsTest : public QObject {
  Q_OBJECT

private slots:
  // Runs once before all tests, so the expected texts, with comma grouping and dot decimals, apply
  // in every row.
  void initTestCase() { UseEnglishNumbers(); }

  // What the field shows for a value held; settings are applied before the value.
  void display_data() {
    QTest::addColumn<FloatSetup>("setup");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // 1.0 / 3 is shown rounded to the default four places.
    QTest::newRow("four-decimals-by-default") << FloatSetup(Defaults) << 1.0 / 3 << "0.3333";
    QTest::newRow("rounded") << Decimals(2) << 2.6789 << "2.68";
    // 41.5 with no decimals shows as 42: the half rounds up.
    QTest::newRow("no-decimals") << Decimals(0) << 41.5 << "42";
    QTest::newRow("trimmed-zeroes") << FloatSetup(TrimmedZeroes) << 2.5 << "2.5";
    QTest::newRow("trimmed-to-whole") << FloatSetup(TrimmedZeroes) << 3.0 << "3";
    QTest::newRow("grouped-on-exit") << FloatSetup(GroupedOnExit) << 1234567.5 << "1,234,567.5000";
    QTest::newRow("lakh-grouping") << FloatSetup(LakhGrouping) << 1234567.5 << "12,34,567.5000";
    QTest::newRow("negative") << Decimals(2) << -5.0 << "-5.00";
    QTest::newRow("negative-in-brackets") << Brackets(2) << -5.0 << "(5.00)";
    QTest::newRow("positive-without-brackets") << Brackets(2) << 5.0 << "5.00";
    QTest::newRow("pos-sign") << FloatSetup(PosSign) << 2.0 << "+2.0000";
    QTest::newRow("zero-pad") << FloatSetup(ZeroPadToEight) << 3.5 << "00003.50";
    QTest::newRow("zero-pad-negative") << FloatSetup(ZeroPadToEight) << -3.5 << "-0003.50";
    QTest::newRow("comparison-prefix") << FloatSetup(AtLeast) << 10.0 << ">= 10.0000";
    QTest::newRow("blank-zero-without-prefix") << FloatSetup(BlankZeroCompared) << 0.0 << "";
    QTest::newRow("custom-separators") << FloatSetup(GermanGrouped) << 1234.5 << "1.234,5000";
    QTest::newRow("scaled") << FloatSetup(Hundredths) << 250.0 << "2.5000";
    QTest::newRow("scale-zero-is-one") << FloatSetup(ScaleZero) << 250.0 << "250.0000";
  }

  // The setup runs before SetAsFloat, so the value is formatted under the row's options; the edit
  // never gets the focus, so the text checked is the resting display.
  void display() {
    QFETCH(FloatSetup, setup);
    QFETCH(double, value);
    TQAVFloatEdit edit;
    setup(edit);
    edit.SetAsFloat(value);
    QTEST(edit.text(), "text");
  }

  // Brackets follow the link when the edit takes its number format from it.
  void bracketsFromLink_data() {
    QTest::addColumn<bool>("linkBrackets");
    QTest::addColumn<bool>("formatFromLink");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bracketTyped");

    // bracketTyped tells whether an "(" typed at the end of the focused text stays there; the rows
    // tie this to brackets being in force.
    QTest::newRow("link-brackets") << true << true << "(5.0000)" << true;
    QTest::newRow("link-without-brackets") << false << true << "-5.0000" << false;
    QTest::newRow("own-setting-when-format-not-linked") << true << false << "-5.0000" << false;
  }

  void bracketsFromLink() {
    QFETCH(bool, linkBrackets);
    QFETCH(bool, formatFromLink);
    // The link is declared before the form, so it is destroyed after the form that points to it.
    TQAVUICtrl link;
    link.SetNegAsBrackets(linkBrackets);
    TestForm<TQAVFloatEdit> form;
    form.control->SetUICtrl(&link);
    // Without eutFormat the link's bracket setting is ignored and the edit's own setting applies,
    // which is off here.
    if (!formatFromLink)
      form.control->SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutFormat));
    // The value is set before Enter, so the first check reads the unfocused text.
    form.control->SetAsFloat(-5);
    QTEST(form.control->text(), "text");
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{End}("));
    QFETCH(bool, bracketTyped);
    QCOMPARE(form.control->text().endsWith(QLatin1Char('(')), bracketTyped);
  }

  // Keys typed into a signed real edit that starts with a value and has the focus (its text
  // selected); `leave` moves the focus on afterwards.
  void typing_data() {
    QTest::addColumn<FloatSetup>("setup");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Plain functions are wrapped in FloatSetup once, so rows can stream them without a cast in
    // each row.
    const FloatSetup plain = Defaults;
    const FloatSetup forced = ForcedTwoDecimals;
    const FloatSetup compared = Compared;
    QTest::newRow("number-typed") << plain << 0.0 << "3.14" << false << "3.14" << 3.14;
    QTest::newRow("number-redisplayed-on-exit")
        << plain << 0.0 << "3.14" << true << "3.1400" << 3.14;
    // The second dot is dropped while the digit after it is still taken, leaving 3.14.
    QTest::newRow("second-separator-refused") << plain << 0.0 << "3.1.4" << false << "3.14" << 3.14;
    // Letters are refused, e included, so no exponent is read: 1x2e3 leaves 123.
    QTest::newRow("letters-refused") << plain << 0.0 << "1x2e3" << false << "123" << 123.0;
    QTest::newRow("separator-replaces-selected-decimals")
        << plain << 2.5 << "{End}{Shift+Left}{Shift+Left}." << false << "2.50" << 2.5;
    // The sign keys act on the whole value wherever the caret is: minus at the start negates 2.5,
    // and minus then plus at the end returns to 2.5000.
    QTest::newRow("minus-at-start-sets-sign")
        << plain << 2.5 << "{Home}-" << false << "-2.5000" << -2.5;
    QTest::newRow("minus-then-plus") << plain << 2.5 << "{End}-+" << false << "2.5000" << 2.5;
    // With the whole text selected, minus starts a new negative entry instead of negating the old
    // value, so the result is -1.5.
    QTest::newRow("minus-over-selection-starts-negative")
        << plain << 2.5 << "-1.5" << true << "-1.5000" << -1.5;
    QTest::newRow("minus-shows-brackets")
        << Brackets(2) << 5.0 << "{End}-" << false << "(5.00)" << -5.0;
    // Typing the pair of brackets and stepping left puts the digit between them; on leaving, the
    // bracketed 5 reads as -5 and shows with two decimals.
    QTest::newRow("digit-typed-between-brackets")
        << Brackets(2) << 0.0 << "(){Left}5" << true << "(5.00)" << -5.0;
    QTest::newRow("force-decimals-refuses-third")
        << forced << 0.0 << "3.145" << false << "3.14" << 3.14;
    QTest::newRow("force-decimals-refuses-between-decimals")
        << forced << 0.0 << "3.14{Left}9" << false << "3.14" << 3.14;
    QTest::newRow("force-decimals-allows-whole-digits")
        << forced << 0.0 << "3.14{Home}9" << false << "93.14" << 93.14;
    QTest::newRow("force-decimals-replaces-selected-decimal")
        << forced << 0.0 << "3.14{Shift+Left}5" << false << "3.15" << 3.15;
    QTest::newRow("comparison-typed") << compared << 0.0 << ">=10" << true << ">= 10.0000" << 10.0;
    QTest::newRow("not-equal-typed") << compared << 0.0 << "<>2" << true << "<> 2.0000" << 2.0;
    // Without ShowComparisonType the > and = keys are refused, so only the digits remain.
    QTest::newRow("comparison-refused-when-hidden")
        << plain << 0.0 << ">=10" << false << "10" << 10.0;
    QTest::newRow("auto-grouping-while-typing")
        << FloatSetup(AutoGrouping) << 0.0 << "1234.5" << false << "1,234.5" << 1234.5;
    QTest::newRow("custom-decimal-typed")
        << FloatSetup(GermanSeparators) << 0.0 << "2,5" << true << "2,5000" << 2.5;
    QTest::newRow("keypad-decimal-types-custom-separator")
        << FloatSetup(GermanKeypad) << 0.0 << "2{Num.}5" << false << "2,5" << 2.5;
    // Sign, separator and digit keys are all ignored, so the text and value stay as they were set.
    QTest::newRow("read-only-ignores-keys")
        << FloatSetup(ReadOnly) << 25.5 << "{End}-+.9" << false << "25.5000" << 25.5;
    // Deleting the selected text leaves the field blank; on leaving, the blank is read as zero and
    // shown with four decimals.
    QTest::newRow("blank-reads-as-zero") << plain << 7.0 << "{Del}" << true << "0.0000" << 0.0;
  }

  // Options and start value come before Enter, so the keys act on the selected resting text under
  // the row's settings; leave is optional so rows can also check the text while the field still
  // has the focus.
  void typing() {
    QFETCH(FloatSetup, setup);
    QFETCH(double, start);
    QFETCH(QString, keys);
    QFETCH(bool, leave);
    TestForm<TQAVFloatEdit> form;
    setup(*form.control);
    form.control->SetAsFloat(start);
    form.Enter();
    TypeKeys(form.control, keys);
    if (leave)
      form.Leave();
    QTEST(form.control->text(), "text");
    // Cast to double to match the column type, since AsFloat returns Extended.
    QTEST(static_cast<double>(form.control->AsFloat()), "value");
  }

  // AutoAdvDecimals moves on once the last decimal is typed.
  void autoAdvanceOnDecimals_data() {
    QTest::addColumn<bool>("autoAdvDecimals");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("movedOn");

    QTest::newRow("last-decimal-typed") << true << "3.14" << true;
    QTest::newRow("decimals-missing") << true << "3.1" << false;
    QTest::newRow("whole-digits-only") << true << "314" << false;
    QTest::newRow("switched-off") << false << "3.14" << false;
  }

  // AutoAdvance is checked to mirror SetAutoAdvDecimals; with two decimals the focus moves to
  // form.next only after the second decimal is typed.
  void autoAdvanceOnDecimals() {
    QFETCH(bool, autoAdvDecimals);
    QFETCH(QString, keys);
    TestForm<TQAVFloatEdit> form;
    form.control->SetDecimalPlaces(2);
    form.control->SetAutoAdvDecimals(autoAdvDecimals);
    QCOMPARE(form.control->AutoAdvance(), autoAdvDecimals);
    form.Enter();
    TypeKeys(form.control, keys);
    QTEST(form.next->hasFocus(), "movedOn");
    QCOMPARE(static_cast<double>(form.control->AsFloat()), keys.toDouble());
  }

  // Typing >= and Tab sets ecGreaterEq; on the second visit the two operator characters are
  // selected and replaced by <, which gives ecLess.
  void comparisonTypeRead() {
    TestForm<TQAVFloatEdit> form;
    form.control->SetShowComparisonType(true);
    form.Enter();
    TypeKeys(form.control, QStringLiteral(">=10{Tab}"));
    QCOMPARE(form.control->ComparisonType(), TQAVComparisonType::ecGreaterEq);
    form.Enter();
    // The new operator takes effect only after Tab, and the text is shown again with the
    // one-character prefix and a single space.
    TypeKeys(form.control, QStringLiteral("{Home}{Shift+Right}{Shift+Right}<{Tab}"));
    QCOMPARE(form.control->ComparisonType(), TQAVComparisonType::ecLess);
    QCOMPARE(form.control->text(), QStringLiteral("< 10.0000"));
  }

  // 1 / 3 shown with four decimals: leaving the field untouched keeps every digit only under
  // FullAccuracy; FullAccuracyEdit shows them while the field has the focus.
  void fullAccuracy_data() {
    QTest::addColumn<bool>("fullAccuracy");
    QTest::addColumn<bool>("fullAccuracyEdit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focusedText");
    QTest::addColumn<bool>("keepsThird");
    QTest::addColumn<QString>("text");

    QTest::newRow("kept-untouched") << true << false << ""
                                    << "0.3333" << true << "0.3333";
    QTest::newRow("rounded-without-full-accuracy") << false << false << ""
                                                   << "0.3333" << false << "0.3333";
    // While focused with FullAccuracyEdit the field shows 18 decimals of the held third; after
    // leaving it is back to four.
    QTest::newRow("every-decimal-while-editing") << true << true << ""
                                                 << "0.333333333333333333" << true << "0.3333";
    QTest::newRow("edit-without-full-accuracy-shows-decimals") << false << true << ""
                                                               << "0.3333" << false << "0.3333";
    QTest::newRow("typed-value-replaces") << true << false << "0.5"
                                          << "0.5" << false << "0.5000";
    // Backspace at the end drops one of those decimals, so the value becomes what was typed and no
    // longer equals OneThird.
    QTest::newRow("typed-over-full-decimals") << true << true << "{End}{Back}"
                                              << "0.33333333333333333" << false << "0.3333";
  }

  // The value is set before Enter, so focusedText shows what FullAccuracyEdit does to it; the
  // exact == test after Leave is what keepsThird depends on.
  void fullAccuracy() {
    QFETCH(bool, fullAccuracy);
    QFETCH(bool, fullAccuracyEdit);
    QFETCH(QString, keys);
    TestForm<TQAVFloatEdit> form;
    form.control->SetFullAccuracy(fullAccuracy);
    form.control->SetFullAccuracyEdit(fullAccuracyEdit);
    form.control->SetAsFloat(OneThird);
    form.Enter();
    TypeKeys(form.control, keys);
    QTEST(form.control->text(), "focusedText");
    form.Leave();
    QTEST(form.control->text(), "text");
    QFETCH(bool, keepsThird);
    // Under FullAccuracy an untouched field keeps the unrounded value, while typing any text
    // replaces it with the typed number.
    QCOMPARE(form.control->AsFloat() == OneThird, keepsThird);
  }

  // Switching FullAccuracy off makes the value what the text shows.
  void fullAccuracySwitchedOff() {
    TQAVFloatEdit edit;
    edit.SetFullAccuracy(true);
    edit.SetAsFloat(OneThird);
    QCOMPARE(edit.AsFloat(), OneThird);
    // After switching off, AsScaledFloat equals the shown 0.3333, so the held value itself is
    // replaced by the rounded one, not just its display.
    edit.SetFullAccuracy(false);
    QCOMPARE(edit.AsScaledFloat(), 0.3333L);
  }

  void positiveEdit_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("minus-refused") << "{End}-"
                                   << "2.5000" << 2.5;
    // Keys typed over the selected 2.5000 replace it, but the minus is dropped, leaving only the
    // digit 3.
    QTest::newRow("minus-typed-first-refused") << "-3"
                                               << "3" << 3.0;
    QTest::newRow("brackets-refused") << "(3)"
                                      << "3" << 3.0;
    QTest::newRow("separator-typed") << "0.75"
                                     << "0.75" << 0.75;
  }

  // The start value 2.5 is selected on Enter, so rows whose first key is accepted replace it,
  // while {End}- leaves it unchanged.
  void positiveEdit() {
    TestForm<TQAVPosFloatEdit> form;
    form.control->SetAsFloat(2.5);
    form.Enter();
    QFETCH(QString, keys);
    TypeKeys(form.control, keys);
    QTEST(form.control->text(), "text");
    QTEST(static_cast<double>(form.control->AsFloat()), "value");
  }

  // The bound is written with the edit's decimals and decimal separator, without grouping.
  void bounds_data() {
    QTest::addColumn<FloatSetup>("setup");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString below = QStringLiteral("Your entered Value is below the acceptable limit of ");
    const QString above = QStringLiteral("Your entered Value is above the acceptable limit of ");
    // The bounds are inclusive: 1000 passes, 1000.5 is refused, and the limit is written with the
    // row's two decimals.
    QTest::newRow("below") << Decimals(2) << "0.5" << below + "1.00";
    QTest::newRow("above") << Decimals(2) << "1000.5" << above + "1000.00";
    QTest::newRow("inside") << Decimals(2) << "999.99" << QString();
    QTest::newRow("at-upper-bound") << Decimals(2) << "1000" << QString();
    // The limit shows as 1000,0000: four default decimals and a comma decimal, with no dot
    // grouping even though grouping is on.
    QTest::newRow("above-custom-separators-ungrouped")
        << FloatSetup(GermanGrouped) << "2000" << above + "1000,0000";
  }

  // A refused value records exactly one message and keeps the focus on the edit; an accepted value
  // records none and lets Tab move on.
  void bounds() {
    QFETCH(FloatSetup, setup);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Created before the form so it is already recording when Tab triggers the bounds check.
    RecordedBoxes boxes;
    TestForm<TQAVFloatEdit> form;
    setup(*form.control);
    form.control->SetBoundLower(1);
    form.control->SetBoundUpper(1000);
    form.control->SetBoundsEnabled(true);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    if (message.isEmpty()) {
      QVERIFY(boxes.Errors.empty());
      QVERIFY(form.next->hasFocus());
    } else {
      QCOMPARE(boxes.Errors, std::vector<std::string>{message.toStdString()});
      QVERIFY(form.ControlHasFocus());
    }
  }

  // A connected OnConvert reads the text instead of the built-in reader.
  void convertHandler() {
    TQAVFloatEdit edit;
    edit.SetShowComparisonType(true);
    QString seen;
    // The lambda writes the result through the Extended& parameter; any text other than "pi" reads
    // as 0.
    connect(&edit, &TQAVFloatEdit::OnConvert, [&](const QString& text, Extended& value) {
      seen = text;
      value = text == QStringLiteral("pi") ? 3.14159L : 0;
    });
    // setText alone runs the conversion; the operator is removed first, so the handler sees "pi"
    // while > still sets ecGreater.
    edit.setText(QStringLiteral("> pi"));
    QCOMPARE(seen, QStringLiteral("pi"));
    QCOMPARE(edit.AsFloat(), 3.14159L);
    QCOMPARE(edit.ComparisonType(), TQAVComparisonType::ecGreater);
  }

  // Ctrl+N makes the edit null: AsFloat reads 0 and the comparison resets to ecEqual even though
  // ShowComparisonType is on.
  void nullEdit() {
    TQAVUICtrl link;
    link.SetNullStr(QStringLiteral("<unavailable>"));
    TestForm<TQAVFloatEdit> form;
    form.control->SetUICtrl(&link);
    form.control->SetShowComparisonType(true);
    form.control->SetAsFloat(2.5);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Ctrl+N}"));
    QVERIFY(form.control->Null());
    QCOMPARE(form.control->AsFloat(), 0.0L);
    QCOMPARE(form.control->ComparisonType(), TQAVComparisonType::ecEqual);
    // Typing a separator ends the null state, and the text holds only "."; neither the null string
    // nor the old value is kept.
    TypeKeys(form.control, QStringLiteral("."));
    QVERIFY(!form.control->Null());
    QCOMPARE(form.control->text(), QStringLiteral("."));
  }
};

// A full QApplication is created because the tests build widgets and move the keyboard focus.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RealNumberEditsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "real_number_edits_qtest.moc"
