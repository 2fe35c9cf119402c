#pragma once

#include "TDateTime.h"

// A point on the continuous time line (DateTimeToLinear) as a moment the date/time screens can
// show: rounded to the millisecond, so that sums of hour or minute fractions do not land a
// hair before midnight, and kept on the working date range. The range holds whole days: a
// moment counts as inside while its day does; outside, the moment becomes that end's day at
// 00:00 (NaN gives the first day).
TDateTime WorkingMoment(double linear);
