#pragma once

#include "HolidayList.h"
#include "TDateTime.h"

#include <string>

// What lies under the pointer on a calendar panel.
enum class TCalHitKind { None, Heading, WeekNumber, PrevMonth, NextMonth, Day };

// The first special day on the date that is not marked deleted, or null; the list is sorted by
// date.
const TQAVHolidayRec* HolidayOn(const TQAVHolidayList& list, TDateTime date);
// HolidayOn, less the working days under onlyWorkDays and the non-working days under
// onlyNonWorkDays: the days a panel colours as special.
const TQAVHolidayRec* SpecialDayOn(const TQAVHolidayList& list, TDateTime date, bool onlyWorkDays,
                                   bool onlyNonWorkDays);

// The hint of a cell: the heading and navigation cells name what they are; a day cell gives
// its date as short date text, then the special day's description and, with inclWork, whether
// it is a working day. Lines are joined by "<br>" for the HTML hint window (the description is
// then escaped) or by a carriage return.
std::string CalCellHint(TCalHitKind kind, TDateTime date, const TQAVHolidayList& holidays,
                        bool useHTML, bool inclWork);
