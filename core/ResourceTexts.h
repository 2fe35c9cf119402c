#pragma once

#include <string>

// Every message the core raises is a resource text, looked up by its id, so that the GUI can
// replace the table with translations without touching the routines that raise them.
enum class ResText {
  InvalidDate,
  InvalidMonth,
  InvalidDayOfWeek,
  InvalidDateTime,
  InvalidTime,
  InvalidDateEncode,
  InvalidTimeEncode,
  DivisionByZero,
  ValueMustBePositive,
  ValueMustBeAtMostOne,
  ZeroToNegativePower,
  NotDefinedForValue,
  AngleTooLarge,
  ProgramCaption,
  OwnershipNotice,
  InvalidEquation,
  SquareRootOfNegative,
  FloatOverflow,
  InvalidFloatOperation,
  ProgramVersion,
  ReleaseDate,
  ScrambleKey,
  ValueNotAcceptable,
  BelowAcceptableLimit,
  AboveAcceptableLimit,
  InvalidTimeZone,
  UnitYears,
  UnitMonths,
  UnitDays,
  UnitHours,
  UnitMins,
  CannotCreateFile,
  PrinterNotReady,
  Count
};

const std::string& ResourceText(ResText id);

// Replaces one text (a translation); the default English texts are compiled in.
void SetResourceText(ResText id, std::string text);
