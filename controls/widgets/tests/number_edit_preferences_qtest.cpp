/*
 * Checks that ApplyFloatEditPreferences and ApplyIntEditPreferences carry the global number
 * preferences (decimal places, zero trimming, grouping and lakh grouping) into the text of float
 * and integer edits. The tests write straight into the shared Preferences() object, so cleanup
 * restores a default TPreferences after every slot to keep the rows independent of each other.
 */
#include "GenPref.h"
#include "NumberEditPreferences.h"
#include "NumberEditTesting.h"
#include "QAVFloatEdit.h"
#include "QAVIntEdit.h"

class NumberEditPreferencesTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { UseEnglishNumbers(); }
  void cleanup() { Preferences() = TPreferences{}; }

  // The preferences pushed into a float and an integer result field holding the same value.
  void apply_data() {
    QTest::addColumn<int>("decimalPlaces");
    QTest::addColumn<bool>("trimZeroes");
    QTest::addColumn<bool>("thousands");
    QTest::addColumn<bool>("lakh");
    QTest::addColumn<QString>("floatText");
    QTest::addColumn<QString>("intText");

    QTest::newRow("defaults") << 2 << false << true << false << "1,234,567.50"
                              << "1,234,567";
    QTest::newRow("no-grouping") << 2 << false << false << false << "1234567.50"
                                 << "1234567";
    // Lakh grouping keeps the last three digits together and groups the rest in twos: 12,34,567.
    QTest::newRow("lakh") << 2 << false << true << true << "12,34,567.50"
                          << "12,34,567";
    // Six places with trimming on drop the trailing zeroes of .500000 down to .5.
    QTest::newRow("trimmed-six-decimals") << 6 << true << true << false << "1,234,567.5"
                                          << "1,234,567";
    // With no decimals the float 1234567.5 rounds up to 1234568, while the integer edit still
    // shows 1234567.
    QTest::newRow("no-decimals") << 0 << false << false << false << "1234568"
                                 << "1234567";
  }

  void apply() {
    QFETCH(int, decimalPlaces);
    QFETCH(bool, trimZeroes);
    QFETCH(bool, thousands);
    QFETCH(bool, lakh);
    Preferences().DecimalPlaces = decimalPlaces;
    Preferences().TrimTrailingZeroes = trimZeroes;
    Preferences().Calculator.ThousandsSeparators = thousands;
    Preferences().Calculator.LakhFormatting = lakh;
    TQAVFloatEdit real;
    // The value is set before the preferences are applied, so applying must reformat text that is
    // already shown.
    real.SetAsFloat(1234567.5);
    ApplyFloatEditPreferences(real);
    // QTEST compares with the named column of the current data row.
    QTEST(real.text(), "floatText");
    TQAVIntEdit whole;
    whole.SetAsInt64(1234567);
    ApplyIntEditPreferences(whole);
    QTEST(whole.text(), "intText");
  }

  // Applying again follows the preferences as they are now.
  void reapplied() {
    TQAVFloatEdit real;
    real.SetAsFloat(1234567.5);
    ApplyFloatEditPreferences(real);
    Preferences().Calculator.ThousandsSeparators = false;
    Preferences().DecimalPlaces = 3;
    // The second apply replaces the grouping and decimals of the first: three places give .500 and
    // the separator style becomes essNone.
    ApplyFloatEditPreferences(real);
    QCOMPARE(real.text(), QStringLiteral("1234567.500"));
    QCOMPARE(real.ThousandSeparators(), TQAVSeparatorStyle::essNone);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  NumberEditPreferencesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "number_edit_preferences_qtest.moc"
