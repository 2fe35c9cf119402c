#pragma once

// The year classes: TQAVYear and its Christian, Jewish and national descendants.
#include "TQAVChristianYear.h"
#include "TQAVJewishYear.h"
#include "TQAVNationalYear.h"
#include "TQAVYear.h"
