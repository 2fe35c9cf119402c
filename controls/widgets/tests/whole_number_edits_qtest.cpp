/*
 * Qt Test cases for the signed and positive whole-number edits, checking typing, display
 * formatting, value views, null input, sign colours and signals, and bounds checks on exit. The
 * small IntSetup functions each configure a TQAVIntEdit and are stored as a column in data rows.
 * The matching test function runs the setup before giving the edit its value, so options such as
 * grouping already shape the first text. It then enters the form, types keys in TypeKeys notation
 * and compares text, value, caret and focus. initTestCase calls UseEnglishNumbers once, before
 * every test function.
 */
#include "NumberEditTesting.h"
#include "QAVIntEdit.h"
#include "QAVPosEdit.h"
#include "QAVUICtrl.h"
#include "QtColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <functional>

namespace {

using IntSetup = std::function<void(TQAVIntEdit&)>;

// Leaves the edit as constructed, so rows that use it show the default signed behaviour.
void Defaults(TQAVIntEdit&) {}

// Each one-line setup here flips a single option, so a row shows that option's effect alone
// against the defaults.
void NoSignToggling(TQAVIntEdit& edit) { edit.SetUseSignToggling(false); }
void NoNegativeInput(TQAVIntEdit& edit) { edit.SetAllowNegInput(false); }
void NoThousandSeparatorInput(TQAVIntEdit& edit) { edit.SetAllowThouSepInput(false); }
void PosSign(TQAVIntEdit& edit) { edit.SetShowPosSign(true); }
void ReadOnly(TQAVIntEdit& edit) { edit.setReadOnly(true); }

// Turns on custom separators and sets a point as the thousands string. The rows then expect typed
// points to be kept as group marks, so 1.234.567 reads as 1234567.
void PointGroups(TQAVIntEdit& edit) {
  edit.SetCustomSeparators(true);
  edit.SetCustomThousands(QStringLiteral("."));
}

// With essExit grouping the display rows expect 1234567 to be shown as 1,234,567 while the field
// is not being typed into.
void GroupedOnExit(TQAVIntEdit& edit) { edit.SetThousandSeparators(TQAVSeparatorStyle::essExit); }

// The limit is for typing: what the program shows is never cut.
void GroupedOnExitSixLong(TQAVIntEdit& edit) {
  GroupedOnExit(edit);
  // The display row sets 1234567, whose grouped text 1,234,567 has nine characters, and it expects
  // all nine even with a limit of six.
  edit.SetMaxLength(6);
}

void ZeroPadToSix(TQAVIntEdit& edit) {
  // The maximum length acts as the pad width. 42 is expected as 000042, and -42 as -00042, where
  // the minus takes one of the six places.
  edit.SetMaxLength(6);
  edit.SetZeroPad(true);
}

// The edit's own blank rule, whatever a link says.
void OwnBlankWhenZero(TQAVIntEdit& edit) {
  // The usage is set to every type except eutBlank_Null before blank-when-zero is switched on. The
  // display row expects a zero value to show as empty text.
  edit.SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutBlank_Null));
  edit.SetBlankWhenZero(true);
}

// With essAuto grouping, separators appear while typing. Typing 1234 is expected to give 1,234
// with the caret at 5, because the comma counts as a position.
void AutoGrouping(TQAVIntEdit& edit) { edit.SetThousandSeparators(TQAVSeparatorStyle::essAuto); }

void AutoLakhGrouping(TQAVIntEdit& edit) {
  AutoGrouping(edit);
  // Lakh grouping ends with a group of three and then uses groups of two, so 1234567 is expected
  // as 12,34,567.
  edit.SetLakhFormatting(true);
}

void AutoPointGrouping(TQAVIntEdit& edit) {
  AutoGrouping(edit);
  // Combines typing-time grouping with the point separator, so typing 12345 gives 12.345.
  PointGroups(edit);
}

// Six characters at most; the clipboard holds six digits.
void AutoGroupingSixLong(TQAVIntEdit& edit) {
  AutoGrouping(edit);
  edit.SetMaxLength(6);
  // The clipboard is set here, so the paste row finds these digits. The typed row gets 12,345
  // because the inserted comma uses the sixth place, while the pasted 123456 is expected whole and
  // ungrouped.
  QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
}

} // namespace

// Registering std::function as a metatype lets QTest::addColumn and QFETCH carry the setup
// callbacks in data rows.
Q_DECLARE_METATYPE(IntSetup)

class WholeNumberEditsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { UseEnglishNumbers(); }

  // Keys typed into a signed edit that starts with a value and has the focus (its text
  // selected, as the focus leaves it).
  void typing_data() {
    // Each row holds a setup, a start value set before entering, keys with named keys in braces,
    // and the expected text, AsInt64 value and caret position.
    QTest::addColumn<IntSetup>("setup");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("caret"); // -1: not checked

    const IntSetup plain = Defaults;
    QTest::newRow("digits-replace-selection") << plain << 7LL << "123"
                                              << "123" << 123LL << 3;
    // Letters and the point are dropped without a trace, so the digits around them join up into
    // 12.
    QTest::newRow("letters-and-point-refused") << plain << 0LL << "1a.2b"
                                               << "12" << 12LL << 2;
    // With sign toggling on, a minus flips the sign wherever the caret is instead of being
    // inserted. Plus then restores the positive value, a second minus keeps it negative, and zero
    // stays unsigned.
    QTest::newRow("minus-at-start-sets-sign") << plain << 25LL << "{Home}-"
                                              << "-25" << -25LL << -1;
    QTest::newRow("minus-in-middle-sets-sign") << plain << 25LL << "{Home}{Right}-"
                                               << "-25" << -25LL << -1;
    QTest::newRow("minus-then-plus") << plain << 25LL << "{End}-+"
                                     << "25" << 25LL << -1;
    QTest::newRow("minus-twice-stays-negative") << plain << 25LL << "{End}--"
                                                << "-25" << -25LL << -1;
    QTest::newRow("minus-on-zero-keeps-zero") << plain << 0LL << "{End}-"
                                              << "0" << 0LL << -1;
    // The selection made on entry is replaced, so a minus typed over it starts a fresh negative
    // number. The caret ends after the 7.
    QTest::newRow("minus-over-selection-starts-negative") << plain << 25LL << "-7"
                                                          << "-7" << -7LL << 2;
    // A plus on the emptied field is swallowed; only the PosSign row below keeps it, as +5.
    QTest::newRow("plus-on-empty-swallowed") << plain << 25LL << "+5"
                                             << "5" << 5LL << 1;
    QTest::newRow("thousand-separator-typed") << plain << 0LL << "1,234"
                                              << "1,234" << 1234LL << 5;
    QTest::newRow("backspace-then-digit") << plain << 25LL << "{End}{Back}9"
                                          << "29" << 29LL << 2;
    // Without toggling, the minus is inserted as a character after 25, but the value read back is
    // still 25.
    QTest::newRow("no-sign-toggling-inserts-minus") << IntSetup(NoSignToggling) << 25LL << "{End}-"
                                                    << "25-" << 25LL << 3;
    QTest::newRow("no-negative-input-refuses-minus")
        << IntSetup(NoNegativeInput) << 25LL << "{End}-"
        << "25" << 25LL << 2;
    QTest::newRow("no-thousand-separator-input")
        << IntSetup(NoThousandSeparatorInput) << 0LL << "1,234"
        << "1234" << 1234LL << 4;
    QTest::newRow("plus-typed-with-pos-sign") << IntSetup(PosSign) << 25LL << "+5"
                                              << "+5" << 5LL << 2;
    // A read-only edit ignores the sign keys and the digit alike. The caret is not checked.
    QTest::newRow("read-only-ignores-sign-keys") << IntSetup(ReadOnly) << 25LL << "{End}-+9"
                                                 << "25" << 25LL << -1;
    QTest::newRow("auto-grouping-fourth-digit") << IntSetup(AutoGrouping) << 0LL << "1234"
                                                << "1,234" << 1234LL << 5;
    QTest::newRow("auto-grouping-seven-digits") << IntSetup(AutoGrouping) << 0LL << "1234567"
                                                << "1,234,567" << 1234567LL << 9;
    // Typing 5 after the first digit of 1,234 regroups to 15,234. The caret is expected at 2, just
    // after the 5, not pushed by the moved comma.
    QTest::newRow("auto-grouping-caret-kept-inside")
        << IntSetup(AutoGrouping) << 1234LL << "{Home}{Right}5"
        << "15,234" << 15234LL << 2;
    // Deleting the last digit of 1,234 leaves 123, and no separator remains.
    QTest::newRow("auto-grouping-after-delete") << IntSetup(AutoGrouping) << 1234LL << "{End}{Back}"
                                                << "123" << 123LL << 3;
    QTest::newRow("auto-grouping-lakh") << IntSetup(AutoLakhGrouping) << 0LL << "1234567"
                                        << "12,34,567" << 1234567LL << 9;
    QTest::newRow("auto-grouping-custom-separator") << IntSetup(AutoPointGrouping) << 0LL << "12345"
                                                    << "12.345" << 12345LL << 6;
    QTest::newRow("custom-point-typed-more-than-once")
        << IntSetup(PointGroups) << 0LL << "1.234.567"
        << "1.234.567" << 1234567LL << 9;
    // After five digits the grouped 12,345 fills all six places, so the sixth typed digit is
    // refused.
    QTest::newRow("auto-grouping-separator-counts-toward-max-length")
        << IntSetup(AutoGroupingSixLong) << 0LL << "123456"
        << "12,345" << 12345LL << 6;
    QTest::newRow("auto-grouping-never-cuts-pasted-digits")
        << IntSetup(AutoGroupingSixLong) << 0LL << "{Ctrl+V}"
        << "123456" << 123456LL << 6;
  }

  void typing() {
    QFETCH(IntSetup, setup);
    QFETCH(qint64, start);
    TestForm<TQAVIntEdit> form;
    // The setup runs before SetAsInt64, so grouping or padding options apply to the start text
    // that Enter then selects.
    setup(*form.control);
    form.control->SetAsInt64(start);
    form.Enter();
    QFETCH(QString, keys);
    TypeKeys(form.control, keys);
    QTEST(form.control->text(), "text");
    QTEST(static_cast<qint64>(form.control->AsInt64()), "value");
    QFETCH(int, caret);
    // A caret of -1 in the row means the sign rows do not pin the caret position.
    if (caret >= 0)
      QCOMPARE(form.control->cursorPosition(), caret);
    // No key sequence in these rows is expected to move the focus out of the edit.
    QVERIFY(form.ControlHasFocus());
  }

  // What the field shows for a value; the display settings are applied before the value.
  void display_data() {
    QTest::addColumn<IntSetup>("setup");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << IntSetup(Defaults) << -1234567LL << "-1234567";
    QTest::newRow("grouped-on-exit") << IntSetup(GroupedOnExit) << 1234567LL << "1,234,567";
    QTest::newRow("longer-than-typing-limit")
        << IntSetup(GroupedOnExitSixLong) << 1234567LL << "1,234,567";
    QTest::newRow("zero-pad") << IntSetup(ZeroPadToSix) << 42LL << "000042";
    QTest::newRow("zero-pad-keeps-sign-in-front") << IntSetup(ZeroPadToSix) << -42LL << "-00042";
    QTest::newRow("pos-sign") << IntSetup(PosSign) << 7LL << "+7";
    // A positive sign is shown only for values above zero, so zero stays 0.
    QTest::newRow("zero-has-no-sign") << IntSetup(PosSign) << 0LL << "0";
    QTest::newRow("own-blank-when-zero") << IntSetup(OwnBlankWhenZero) << 0LL << "";
  }

  void display() {
    QFETCH(IntSetup, setup);
    QFETCH(qint64, value);
    // A bare widget is enough here because display does not depend on focus or on a form.
    TQAVIntEdit edit;
    setup(edit);
    edit.SetAsInt64(value);
    QTEST(edit.text(), "text");
  }

  void settingChangeRedisplays() {
    TQAVIntEdit edit;
    edit.SetAsInt64(1234567);
    // Turning separators on is expected to select the essExit style. Each later setting change
    // redisplays the current value without setting it again.
    edit.SetShowThousandSeparators(true);
    QCOMPARE(edit.text(), QStringLiteral("1,234,567"));
    QCOMPARE(edit.ThousandSeparators(), TQAVSeparatorStyle::essExit);
    edit.SetLakhFormatting(true);
    QCOMPARE(edit.text(), QStringLiteral("12,34,567"));
    edit.SetShowThousandSeparators(false);
    QCOMPARE(edit.text(), QStringLiteral("1234567"));
  }

  // Reading the value converts what the text says; the 32-bit views take the low bits.
  void valueViews() {
    TQAVIntEdit edit;
    // 4294967297 is 2^32 + 1, so both 32-bit views keep only the low bits and read 1.
    edit.setText(QStringLiteral("4294967297"));
    QCOMPARE(edit.AsInt64(), 4294967297LL);
    QCOMPARE(edit.AsInteger(), 1);
    QCOMPARE(edit.AsLongWord(), 1u);
    // 4294967295 is all 32 bits set. It is shown unsigned, but the signed 32-bit view reads it as
    // -1.
    edit.SetAsLongWord(4294967295u);
    QCOMPARE(edit.text(), QStringLiteral("4294967295"));
    QCOMPARE(edit.AsInteger(), -1);
  }

  // A null edit reads as 0, and typing a digit starts a fresh number.
  void nullEdit() {
    TQAVUICtrl link;
    // The null string comes from the link, so the nulled edit is expected to show it as its text.
    link.SetNullStr(QStringLiteral("<unavailable>"));
    TestForm<TQAVIntEdit> form;
    form.control->SetUICtrl(&link);
    form.control->SetAsInt64(25);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Ctrl+N}"));
    QVERIFY(form.control->Null());
    QCOMPARE(form.control->text(), QStringLiteral("<unavailable>"));
    QCOMPARE(form.control->AsInt64(), 0LL);
    // A minus typed on a null edit ends the null state and stands alone as the text. The next
    // digit then makes -8.
    TypeKeys(form.control, QStringLiteral("-"));
    QVERIFY(!form.control->Null());
    QCOMPARE(form.control->text(), QStringLiteral("-"));
    TypeKeys(form.control, QStringLiteral("8"));
    QCOMPARE(form.control->AsInt64(), -8LL);
  }

  // The text takes the colour of its sign as the user types, before the field is left.
  void signColourWhileTyping_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("sign");

    QTest::newRow("negative-typed") << "-5" << -1;
    QTest::newRow("sign-key-on-value") << "{End}-" << -1;
    QTest::newRow("zero-typed") << "0" << 0;
    QTest::newRow("positive-typed") << "7" << 1;
  }

  void signColourWhileTyping() {
    TQAVCompleteColorSet colours;
    // NumberColors is switched on, and three distinct colours are chosen so the compared palette
    // colour identifies the sign.
    colours.NumberColors = true;
    colours.NegFontColor = RGBColor(192, 0, 0);
    colours.ZeroFontColor = RGBColor(0, 128, 0);
    colours.PosFontColor = RGBColor(0, 0, 128);
    TQAVUICtrl link;
    link.SetColorSet(colours);
    TestForm<TQAVIntEdit> form;
    form.control->SetUICtrl(&link);
    // The start is a positive 25, so the sign-key row toggles it to -25, while digit rows replace
    // the selection.
    form.control->SetAsInt64(25);
    form.Enter();
    QFETCH(QString, keys);
    TypeKeys(form.control, keys);
    QFETCH(int, sign);
    QCOMPARE(form.control->Sign(), sign);
    // The expected colour is chosen by the row's sign: below zero gives NegFontColor, zero gives
    // ZeroFontColor, and otherwise PosFontColor.
    const TColor expected = sign < 0    ? colours.NegFontColor
                            : sign == 0 ? colours.ZeroFontColor
                                        : colours.PosFontColor;
    QCOMPARE(form.control->palette().color(QPalette::Text), ToQColor(expected));
  }

  void signChangeAnnounced() {
    TQAVIntEdit edit;
    QSignalSpy spy(&edit, &TQAVIntEdit::OnSignChange);
    edit.SetAsInt64(5);
    edit.SetAsInt64(6);
    edit.SetAsInt64(-6);
    edit.SetAsInt64(0);
    // Three announcements are expected from four settings. 5 to 6 keeps the sign, so each of the
    // other three settings counts.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(edit.Sign(), 0);
  }

  // A positive edit refuses "-" and keeps pasted text's leading number.
  void positiveEdit_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");

    QTest::newRow("minus-refused") << QString() << "{End}-"
                                   << "25" << 25LL;
    QTest::newRow("plus-keeps-value") << QString() << "{End}+"
                                      << "25" << 25LL;
    QTest::newRow("pasted-digits-and-letters") << "12abc"
                                               << ""
                                               << "12" << 12LL;
    // The minus of the pasted -40 is dropped, and the magnitude 40 is kept.
    QTest::newRow("pasted-negative-reads-as-magnitude") << "-40"
                                                        << ""
                                                        << "40" << 40LL;
    // Pasted text without any digits leaves the value at 0.
    QTest::newRow("pasted-text-without-number") << "abc"
                                                << ""
                                                << "0" << 0LL;
  }

  void positiveEdit() {
    QFETCH(QString, pasted);
    QFETCH(QString, keys);
    TestForm<TQAVPosEdit> form;
    form.control->SetAsInt64(25);
    form.Enter();
    // Paste rows have empty keys, and key rows have no pasted text, so each row takes only one of
    // the two paths.
    if (!pasted.isEmpty()) {
      QGuiApplication::clipboard()->setText(pasted);
      form.control->paste();
    }
    TypeKeys(form.control, keys);
    // Leaving the field first means the compared text and value are those after exit processing.
    form.Leave();
    QTEST(form.control->text(), "text");
    QTEST(static_cast<qint64>(form.control->AsInt64()), "value");
  }

  // Leaving a field out of bounds shows the message with the bound and keeps the focus.
  void bounds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("below") << "0"
                           << "Your entered Value is below the acceptable limit of 1";
    QTest::newRow("above") << "11"
                           << "Your entered Value is above the acceptable limit of 10";
    QTest::newRow("negative-below") << "-5"
                                    << "Your entered Value is below the acceptable limit of 1";
    // Both bounds are inclusive, so 1 and 10 pass without a message and the Tab moves on.
    QTest::newRow("at-lower-bound") << "1"
                                    << "";
    QTest::newRow("at-upper-bound") << "10"
                                    << "";
  }

  void bounds() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // boxes gathers the error texts raised while it lives. The test expects either none or exactly
    // the row's message.
    RecordedBoxes boxes;
    TestForm<TQAVIntEdit> form;
    form.control->SetBoundLower(1);
    form.control->SetBoundUpper(10);
    form.control->SetBoundsEnabled(true);
    form.Enter();
    // The Tab is what triggers the bounds check on leaving the field.
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    if (message.isEmpty()) {
      QVERIFY(boxes.Errors.empty());
      QVERIFY(form.next->hasFocus());
    } else {
      QCOMPARE(boxes.Errors, std::vector<std::string>{message.toStdString()});
      QVERIFY(form.ControlHasFocus());
    }
    // In every row the typed text stays as it was, so out-of-bounds input is reported but not
    // clamped.
    QCOMPARE(form.control->text(), typed);
  }

  // A connected OnBoundsError replaces the box and receives the text and the kind.
  void boundsHandler() {
    RecordedBoxes boxes;
    TestForm<TQAVPosEdit> form;
    // Only the upper bound of 18 is set, so the typed 40 is above it.
    form.control->SetBoundUpper(18);
    form.control->SetBoundsEnabled(true);
    QString reported;
    // The kind starts at evtNone, so if the handler were never called the final comparison would
    // fail.
    TQAVBoundsValidationtype kind = TQAVBoundsValidationtype::evtNone;
    connect(form.control, &TQAVPosEdit::OnBoundsError,
            [&](const QString& value, TQAVBoundsValidationtype type) {
              reported = value;
              kind = type;
            });
    form.Enter();
    TypeKeys(form.control, QStringLiteral("40{Tab}"));
    QVERIFY(boxes.Errors.empty());
    QCOMPARE(reported, QStringLiteral("40"));
    QCOMPARE(kind, TQAVBoundsValidationtype::evtAboveUpper);
  }
};

int main(int argc, char** argv) {
  // A widget application object is needed for the edits, for focus and for the clipboard used by
  // the paste rows.
  QApplication app(argc, argv);
  WholeNumberEditsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "whole_number_edits_qtest.moc"
