/*
 * Holds the process-wide conversion switches at their defaults and expands a one- or two-digit
 * year according to TwoDigitYearMode.
 */
#include "ConversionSettings.h"

#include "QAVKITDateTime.h"

bool BlankZeroResults = false;
bool ShowPlusSign = false;
bool RaiseConvertErrors = true;
TQAV2DigitYr TwoDigitYearMode = TQAV2DigitYr::edyCutOff;
Word TwoDigitYearCutOff = 1920;

int ExpandTwoDigitYear(int year) {
  if (year < 0 || year >= 100)
    return year;
  switch (TwoDigitYearMode) {
  case TQAV2DigitYr::edyNone:
    return year;
  case TQAV2DigitYr::edyCutOff:
    // With cut-off 1920: 25 gives 1925, while 19 gives 1919, which is below 1920, so it becomes
    // 2019.
    return year + 1900 >= TwoDigitYearCutOff ? year + 1900 : year + 2000;
  case TQAV2DigitYr::edyHistoric:
    return ThisYear() < year + 2000 ? year + 1900 : year + 2000;
  }
  return year;
}
