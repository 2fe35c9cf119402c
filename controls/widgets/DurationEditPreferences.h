#pragma once

class TQAVDurationEdit;

// The number preferences a duration field follows: "Trim Trailing Zeroes" and
// "Decimal Places".
void ApplyDurationEditPreferences(TQAVDurationEdit& edit);
