#pragma once

#include "HolidayList.h"
#include "TDateTime.h"

#include <string>

// The text line of the calendar window: the date as "dddd, d mmmm yyyy", a carriage return,
// and the description of a special day on that date (empty when there is none).
std::string ChosenDateText(TDateTime date, const TQAVHolidayList& holidays);
