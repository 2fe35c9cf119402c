#pragma once

#include "TDateTime.h"

#include <utility>

// Process-wide switches of the number and date conversions.

// Integer and float texts of zero are empty (zero-padded texts become spaces); default off.
extern bool BlankZeroResults;
// Positive numbers get a leading "+"; default off.
extern bool ShowPlusSign;
// A failed date or time conversion raises; when off it yields an empty text or 0. Default on.
extern bool RaiseConvertErrors;

// How a year below 100 typed into a date is expanded.
enum class TQAV2DigitYr {
  edyNone = 0,     // kept as typed
  edyCutOff = 1,   // 19yy from the cut-off year on, else 20yy
  edyHistoric = 2, // 19yy or 20yy, whichever is not in the future
};
extern TQAV2DigitYr TwoDigitYearMode;
// The pivot of edyCutOff; default 1920 (20..99 -> 1920..1999, 00..19 -> 2000..2019).
extern Word TwoDigitYearCutOff;

// A year typed with at most two digits as the current mode expands it; 100 and above unchanged.
int ExpandTwoDigitYear(int year);

// Sets a process-wide setting for one scope and puts the old value back on every way out,
// exceptions included.
template <typename T> class ScopedSetting {
public:
  ScopedSetting(T& setting, T value) : setting_(setting), saved_(std::exchange(setting, value)) {}
  ~ScopedSetting() { setting_ = std::move(saved_); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
  T& setting_;
  T saved_;
};
