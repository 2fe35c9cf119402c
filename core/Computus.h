#pragma once

#include "TDateTime.h"

// Easter Sunday of a Gregorian year 1..9999.
TDateTime EasterSundayOf(int year);
