/*
 * Declares the calculator engine behind the IQAVCalcEngine interface. Its public overrides take
 * keys, constants, function and memory commands, settings and event handlers. Its private members
 * keep the typed text, an operand stack of Extended values beside an operator stack of single
 * characters, the paper-tape lines with a read position, and the display format settings. Event
 * handlers live in TNotifyEvent fields; the error tests register one with SetOnError and expect a
 * single call per failure.
 */
#pragma once

#include "CalcNumberFormat.h"
#include "IQAVCalcEngine.h"

#include <random>
#include <string>
#include <vector>

// The operand stack.
using TQAVFloatVector = std::vector<Extended>;

// The calculator engine: typed numbers, operators evaluated on two stacks with three levels of
// precedence, functions acting at once or as prefixes, memory and a paper-tape history. Every
// failure is caught inside: the engine clears itself, shows "Error!" and stays usable.
class TQAVCalcEngine final : public IQAVCalcEngine {
public:
  TQAVCalcEngine();

  std::string GetDisplayStr() const override;
  // Declared without const, unlike GetDisplayStr, so it can be called only through a non-const
  // engine.
  Extended GetDisplayValue() override;
  // The key cases expect the failure text here, such as "Division by Zero", while later digits and
  // calculations still run: 1/0=2+3= shows 5.0000 and still reports it, and AllClear empties it.
  std::string GetLastError() const override;
  void InputString(const std::string& Text) override;
  void InputValue(Extended Value) override;
  void InputDigit(int Digit) override;
  void InputDecimalSeparator() override;
  void InputThousandsSeparator() override;
  void InputBackspace() override;
  void DoExp() override;
  void InputPi() override;
  void InputNaturalConstant() override;
  void InputGamma() override;
  void InputGoldenRatio() override;
  void InputSpeedOfLight() override;
  void InputGravity() override;
  // The random test expects every drawn value in [0, 1), with more than 990 distinct among 1000
  // draws.
  void InputRandom() override;
  void InputLeftBracket() override;
  void InputRightBracket() override;
  void DoResult() override;
  void DoEquals() override;
  void DoAdd() override;
  void DoSubtract() override;
  void DoMultiply() override;
  void DoDivide() override;
  void DoPercent() override;
  void DoChangeSign() override;
  void DoInvert() override;
  void DoInv() override;
  void DoHyp() override;
  void DoSquare() override;
  void DoSqRoot() override;
  void DoPower() override;
  void DoLog() override;
  void DoLg2() override;
  void DoLN() override;
  void DoSin() override;
  void DoCos() override;
  void DoTan() override;
  void DoAbs() override;
  void DoFloor() override;
  void DoCeiling() override;
  void DoSign() override;
  // Places counts digits after the point and may be negative; the round tests expect halves to go
  // to even (2.5 gives 2, 3.5 gives 4) and -2 to turn 1234.5678 into 1200.
  void DoRound(int Places) override;
  void DoGamma() override;
  void DoLnGamma() override;
  void AllClear() override;
  void ClearDisplay() override;
  void MemoryClear() override;
  void MemoryAdd() override;
  void MemorySubtract() override;
  void MemoryRecall() override;
  void SetMemory(Extended Value) override;
  std::string GetMemoryContents() const override;
  Extended GetMemoryValue() const override;
  void SetAngleMode(TQAVAngleMode Mode) override;
  TQAVAngleMode GetAngleMode() const override;
  void ToggleAngleMode() override;
  std::string GetAngleModeStr() const override;
  void SetEnableGrads(bool Value) override;
  bool GetEnableGrads() const override;

  int GetDecimalPlaces() const override;
  void SetDecimalPlaces(int Value) override;
  // When on, % joins two operands, so 10%200 gives 20; when off it acts on the pending sum, so
  // 200+10% gives 220.
  bool GetBinaryPercent() const override;
  void SetBinaryPercent(bool Value) override;
  bool GetThousandsSeparators() const override;
  void SetThousandsSeparators(bool Value) override;
  // Lakh grouping keeps the last three digits together and groups the rest in twos: 1234567 shows
  // as 12,34,567.
  bool GetLakhFormatting() const override;
  void SetLakhFormatting(bool Value) override;
  bool GetTrimTrailingZeroes() const override;
  void SetTrimTrailingZeroes(bool Value) override;
  // When on, a function key waits for its argument: R9= gives 3, and digits typed before the key
  // are dropped, so 7R9= also gives 3.
  bool GetPrefixFunctions() const override;
  void SetPrefixFunctions(bool Value) override;
  // With precedence off the key cases expect strict left to right, so 2+3*4= gives 20 instead of
  // 14.
  bool GetPrecedence() const override;
  void SetPrecedence(bool Value) override;
  bool GetMemoryHistory() const override;
  void SetMemoryHistory(bool Value) override;
  bool GetOperatorSameLine() const override;
  void SetOperatorSameLine(bool Value) override;
  Extended GetSciMax() const override;
  void SetSciMax(Extended Value) override;
  Extended GetSciMin() const override;
  void SetSciMin(Extended Value) override;
  // With both range and usage on, values from the maximum up or below the minimum go to exponent
  // form (1000000 shows as 1.0000E+6) while 1234.5 stays fixed; range without usage stays fixed.
  bool GetSciRange() const override;
  void SetSciRange(bool Value) override;
  bool GetSciUsage() const override;
  void SetSciUsage(bool Value) override;

  void ClearHistory() override;
  void HistoryStart() override;
  std::string GetNextHistoryEntry() override;
  std::string GetHistoryEntry(int Index) const override;
  std::string GetLastHistoryEntry() const override;
  int GetHistoryLength() const override;
  int GetHistoryPosition() const override;
  void SetHistoryPosition(int Value) override;
  void PaperLine() override;
  // The text is cut to this many characters but keeps an exponent suffix: with 12,
  // -1.2345...E-4000 shows as -1.234E-4000.
  int GetMaxDisplayLength() const override;
  void SetMaxDisplayLength(int Value) override;
  bool GetIsHyp() const override;
  bool GetIsInv() const override;

  TNotifyEvent GetOnClearToggles() const override;
  void SetOnClearToggles(TNotifyEvent Handler) override;
  TNotifyEvent GetOnSetToggles() const override;
  void SetOnSetToggles(TNotifyEvent Handler) override;
  TNotifyEvent GetOnHistoryChange() const override;
  void SetOnHistoryChange(TNotifyEvent Handler) override;
  TNotifyEvent GetOnDisplayChange() const override;
  void SetOnDisplayChange(TNotifyEvent Handler) override;
  TNotifyEvent GetOnError() const override;
  void SetOnError(TNotifyEvent Handler) override;
  TNotifyEvent GetOnMemoryChange() const override;
  void SetOnMemoryChange(TNotifyEvent Handler) override;
  TNotifyEvent GetOnDecimalPlacesChange() const override;
  void SetOnDecimalPlacesChange(TNotifyEvent Handler) override;
  TNotifyEvent GetOnAngleModeChange() const override;
  void SetOnAngleModeChange(TNotifyEvent Handler) override;

private:
  // Runs one operation; any failure in it leaves the engine cleared with "Error!" shown.
  template <typename Operation> void Guarded(Operation&& operation);
  void ShowError(const std::string& message);

  void Fire(const TNotifyEvent& event);
  void ClearToggles();
  void SetDisplay(const std::string& text);
  void DisplayTyped();
  void DisplayNumber(Extended value);
  void DisplayTop();
  std::string Format(Extended value) const;

  void AddHistoryLine(const std::string& line);
  void AddHistoryOperator(const std::string& text);
  void AddMemoryLine();

  Extended Top() const;
  void PushOperand(Extended value);
  void PushTyped();
  Extended ReadTyped() const;
  bool TypedIsZero() const;
  void EmptyStacks();

  void CharInput(char ch);
  bool IsSignContext() const;
  void BinaryOperator(char op);
  bool KeepsTopOperator(char top, char incoming) const;
  void EvaluateTop();
  void Result();
  void EnterValue(Extended value, bool writeHistory);
  Extended TakeArgument();
  void Function(char letter);
  void ImmediateResult(Extended value);
  void Trig(char plain, char inverse, char hyperbolic, char inverseHyperbolic);
  void ChangeTypedSign();
  void UnaryPercent();
  void MemoryChange(Extended sign, const char* line);

  std::string fValue;
  std::string fDisplayValue;
  std::string fLastError;
  char fLastCh = ' ';
  bool fInv = false;
  bool fHyp = false;
  Extended fMemory = 0;
  TQAVFloatVector fOperandStack;
  std::vector<char> fOperatorStack;
  std::vector<std::string> fHistoryStack;
  int fLastHistoryAccess = -1;
  std::string fHistoryHold;
  TQAVAngleMode fAngleMode = TQAVAngleMode::amRadians;

  TCalcNumberFormat fFormat;
  // The three cache fields below are mutable, so const members such as Format may update them.
  bool fFormatCacheLive = false;
  mutable bool fFormatCached = false;
  mutable Extended fFormattedValue = 0;
  mutable std::string fFormattedText;
  // Precedence and binary percent on, prefix functions off, line up with CalcSetup, whose flags
  // each turn one setting away from these start values.
  bool fPrecedence = true;
  bool fBinaryPercent = true;
  bool fPrefixFunctions = false;
  bool fOperatorSameLine = false;
  bool fMemoryHistory = false;
  bool fEnableGrads = false;
  // A default-constructed std::mt19937_64 starts from the library's fixed default seed unless the
  // constructor seeds it.
  std::mt19937_64 fRandom;

  TNotifyEvent fOnClearToggles;
  TNotifyEvent fOnSetToggles;
  TNotifyEvent fOnHistoryChange;
  TNotifyEvent fOnDisplayChange;
  TNotifyEvent fOnError;
  TNotifyEvent fOnMemoryChange;
  TNotifyEvent fOnDecimalPlacesChange;
  TNotifyEvent fOnAngleModeChange;
};
