/*
 * Checks a number against inclusive bounds and builds the text an edit shows when the check fails.
 * A check function yields a TQAVBoundsValidationtype. The matching message function then picks the
 * lower bound for evtBelowLower and the upper one otherwise, and formats it. BoundsMessage puts
 * the resource text chosen by the type in front of that bound.
 */
#include "BoundsMessage.h"

#include "ConversionSettings.h"
#include "CustomSeparators.h"
#include "QAVKITConvert.h"
#include "ResourceTexts.h"

TQAVBoundsValidationtype IntBoundsCheck(std::int64_t value, std::int32_t lower,
                                        std::int32_t upper) {
  // The int32 bounds are widened to int64 for the comparison, so a value of 3000000000 against an
  // upper bound of 2147483647 gives evtAboveUpper rather than wrapping.
  if (value < lower)
    return TQAVBoundsValidationtype::evtBelowLower;
  if (value > upper)
    return TQAVBoundsValidationtype::evtAboveUpper;
  return TQAVBoundsValidationtype::evtNone;
}

TQAVBoundsValidationtype FloatBoundsCheck(Extended value, Extended lower, Extended upper) {
  if (value < lower)
    return TQAVBoundsValidationtype::evtBelowLower;
  // A NaN fails every comparison, so it passes the lower test above and is caught here by the
  // negated test.
  if (!(value <= upper))
    return TQAVBoundsValidationtype::evtAboveUpper;
  return TQAVBoundsValidationtype::evtNone;
}

std::string BoundsMessage(TQAVBoundsValidationtype type, std::string_view boundText) {
  switch (type) {
  case TQAVBoundsValidationtype::evtBelowLower:
    return ResourceText(ResText::BelowAcceptableLimit) + std::string(boundText);
  case TQAVBoundsValidationtype::evtAboveUpper:
    return ResourceText(ResText::AboveAcceptableLimit) + std::string(boundText);
  case TQAVBoundsValidationtype::evtNone:
    break;
  }
  // Reached for evtNone and for any other value the enum variable may hold, since the switch has
  // no default.
  return ResourceText(ResText::ValueNotAcceptable);
}

std::string IntBoundsMessage(TQAVBoundsValidationtype type, std::int32_t lower,
                             std::int32_t upper) {
  // For evtNone the upper bound is picked, but BoundsMessage ignores the bound text in that case.
  const std::int32_t bound = type == TQAVBoundsValidationtype::evtBelowLower ? lower : upper;
  return BoundsMessage(type, std::to_string(bound));
}

std::string FloatBoundsMessage(TQAVBoundsValidationtype type, Extended lower, Extended upper,
                               const NumberEditSettings& settings) {
  const Extended bound = type == TQAVBoundsValidationtype::evtBelowLower ? lower : upper;
  // The bound is always written out: a zero bound must not come out blank, nor a positive
  // one with a "+".
  const CustomSeparatorsInForce separators(settings);
  const ScopedSetting<bool> blankZero(BlankZeroResults, false);
  const ScopedSetting<bool> plusSign(ShowPlusSign, false);
  // The three guards are still alive while FloatToStrFixed runs. With DecimalPlaces 2, an upper
  // bound of 100 is written as 100, the edit's decimal separator, then 00.
  return BoundsMessage(type, FloatToStrFixed(settings.DecimalPlaces, bound));
}
