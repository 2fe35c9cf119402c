/*
 * Declares the calculator engine the window drives through one interface. Key-level calls such as
 * digits, operators, brackets and functions change the engine's typed text and its pending
 * calculation. Results come back through the notify events and the display getters rather than as
 * return values. Setting getters and setters shape how numbers are shown and how operators
 * combine. The history calls expose the paper tape as an indexed list with a read cursor.
 */
#pragma once

#include "Extended.h"
#include "TQAVAngleMode.h"

#include <functional>
#include <memory>
#include <string>

class IQAVCalcEngine;

// A notify event; Sender is the engine that fired it.
using TNotifyEvent = std::function<void(IQAVCalcEngine* Sender)>;

// The calculator engine as its window sees it: key-level input, operator precedence, display
// text, memory register and paper-tape history. The window holds the one reference.
class IQAVCalcEngine {
public:
  virtual ~IQAVCalcEngine() = default;

  virtual std::string GetDisplayStr() const = 0;
  // Reads the typed text if there is one, else the top operand, else 0. It is not const because a
  // typed text that cannot be read is discarded on the way.
  virtual Extended GetDisplayValue() = 0;
  virtual std::string GetLastError() const = 0;
  // Enters a whole number text as one operand, unlike InputDigit, which builds the text key by
  // key. No tape line is written for it.
  virtual void InputString(const std::string& Text) = 0;
  virtual void InputValue(Extended Value) = 0;
  virtual void InputDigit(int Digit) = 0;
  virtual void InputDecimalSeparator() = 0;
  virtual void InputThousandsSeparator() = 0;
  virtual void InputBackspace() = 0;
  virtual void DoExp() = 0;
  virtual void InputPi() = 0;
  virtual void InputNaturalConstant() = 0;
  virtual void InputGamma() = 0;
  virtual void InputGoldenRatio() = 0;
  virtual void InputSpeedOfLight() = 0;
  virtual void InputGravity() = 0;
  virtual void InputRandom() = 0;
  virtual void InputLeftBracket() = 0;
  virtual void InputRightBracket() = 0;
  // DoResult evaluates everything pending and shows the result. DoEquals also writes "=" and the
  // result on the tape, and the next typed key starts a new calculation.
  virtual void DoResult() = 0;
  virtual void DoEquals() = 0;
  virtual void DoAdd() = 0;
  virtual void DoSubtract() = 0;
  virtual void DoMultiply() = 0;
  virtual void DoDivide() = 0;
  virtual void DoPercent() = 0;
  virtual void DoChangeSign() = 0;
  virtual void DoInvert() = 0;
  // DoInv and DoHyp flip toggles that choose the inverse or hyperbolic variant of the next
  // function or of DoPower. Most input keys clear them again.
  virtual void DoInv() = 0;
  virtual void DoHyp() = 0;
  virtual void DoSquare() = 0;
  virtual void DoSqRoot() = 0;
  virtual void DoPower() = 0;
  virtual void DoLog() = 0;
  virtual void DoLg2() = 0;
  virtual void DoLN() = 0;
  virtual void DoSin() = 0;
  virtual void DoCos() = 0;
  virtual void DoTan() = 0;
  virtual void DoAbs() = 0;
  virtual void DoFloor() = 0;
  virtual void DoCeiling() = 0;
  virtual void DoSign() = 0;
  virtual void DoRound(int Places) = 0;
  virtual void DoGamma() = 0;
  virtual void DoLnGamma() = 0;
  virtual void AllClear() = 0;
  virtual void ClearDisplay() = 0;
  virtual void MemoryClear() = 0;
  virtual void MemoryAdd() = 0;
  virtual void MemorySubtract() = 0;
  virtual void MemoryRecall() = 0;
  // Sets the register without a tape line, unlike MemoryClear, MemoryAdd and MemorySubtract.
  virtual void SetMemory(Extended Value) = 0;
  virtual std::string GetMemoryContents() const = 0;
  virtual Extended GetMemoryValue() const = 0;
  virtual void SetAngleMode(TQAVAngleMode Mode) = 0;
  virtual TQAVAngleMode GetAngleMode() const = 0;
  virtual void ToggleAngleMode() = 0;
  virtual std::string GetAngleModeStr() const = 0;
  // Only decides whether ToggleAngleMode passes through gradians; the current mode stays as it is.
  virtual void SetEnableGrads(bool Value) = 0;
  virtual bool GetEnableGrads() const = 0;

  virtual int GetDecimalPlaces() const = 0;
  // Values are clamped to 0..18, and a number on the display is rewritten with the new count.
  virtual void SetDecimalPlaces(int Value) = 0;
  virtual bool GetBinaryPercent() const = 0;
  virtual void SetBinaryPercent(bool Value) = 0;
  virtual bool GetThousandsSeparators() const = 0;
  virtual void SetThousandsSeparators(bool Value) = 0;
  virtual bool GetLakhFormatting() const = 0;
  virtual void SetLakhFormatting(bool Value) = 0;
  virtual bool GetTrimTrailingZeroes() const = 0;
  virtual void SetTrimTrailingZeroes(bool Value) = 0;
  virtual bool GetPrefixFunctions() const = 0;
  virtual void SetPrefixFunctions(bool Value) = 0;
  // When false, each new operator first evaluates everything pending, left to right. When true,
  // "*" and "/" bind tighter than "+" and "-", and powers, roots and binary percent bind tighter
  // still.
  virtual bool GetPrecedence() const = 0;
  virtual void SetPrecedence(bool Value) = 0;
  virtual bool GetMemoryHistory() const = 0;
  virtual void SetMemoryHistory(bool Value) = 0;
  virtual bool GetOperatorSameLine() const = 0;
  virtual void SetOperatorSameLine(bool Value) = 0;
  virtual Extended GetSciMax() const = 0;
  virtual void SetSciMax(Extended Value) = 0;
  virtual Extended GetSciMin() const = 0;
  virtual void SetSciMin(Extended Value) = 0;
  virtual bool GetSciRange() const = 0;
  virtual void SetSciRange(bool Value) = 0;
  virtual bool GetSciUsage() const = 0;
  virtual void SetSciUsage(bool Value) = 0;

  virtual void ClearHistory() = 0;
  // HistoryStart puts the read cursor before the first entry. Each GetNextHistoryEntry call
  // advances the cursor and returns that entry, or returns an empty string past the end.
  virtual void HistoryStart() = 0;
  virtual std::string GetNextHistoryEntry() = 0;
  virtual std::string GetHistoryEntry(int Index) const = 0;
  virtual std::string GetLastHistoryEntry() const = 0;
  virtual int GetHistoryLength() const = 0;
  virtual int GetHistoryPosition() const = 0;
  // Clamped to the range from -1, which means before the first entry, to the last index.
  virtual void SetHistoryPosition(int Value) = 0;
  virtual void PaperLine() = 0;
  virtual int GetMaxDisplayLength() const = 0;
  virtual void SetMaxDisplayLength(int Value) = 0;
  virtual bool GetIsHyp() const = 0;
  virtual bool GetIsInv() const = 0;

  // Each handler is called with this engine as Sender; an empty handler is skipped.
  virtual TNotifyEvent GetOnClearToggles() const = 0;
  virtual void SetOnClearToggles(TNotifyEvent Handler) = 0;
  virtual TNotifyEvent GetOnSetToggles() const = 0;
  virtual void SetOnSetToggles(TNotifyEvent Handler) = 0;
  virtual TNotifyEvent GetOnHistoryChange() const = 0;
  virtual void SetOnHistoryChange(TNotifyEvent Handler) = 0;
  virtual TNotifyEvent GetOnDisplayChange() const = 0;
  virtual void SetOnDisplayChange(TNotifyEvent Handler) = 0;
  virtual TNotifyEvent GetOnError() const = 0;
  virtual void SetOnError(TNotifyEvent Handler) = 0;
  virtual TNotifyEvent GetOnMemoryChange() const = 0;
  virtual void SetOnMemoryChange(TNotifyEvent Handler) = 0;
  virtual TNotifyEvent GetOnDecimalPlacesChange() const = 0;
  virtual void SetOnDecimalPlacesChange(TNotifyEvent Handler) = 0;
  virtual TNotifyEvent GetOnAngleModeChange() const = 0;
  virtual void SetOnAngleModeChange(TNotifyEvent Handler) = 0;
};

// A new engine in its initial state (display "0", settings at their defaults).
std::shared_ptr<IQAVCalcEngine> NewCalcEngine();
