#pragma once

class TQAVPosEdit;
class TQAVPosFloatEdit;

// The number display preferences pushed into a result field: "Trim Trailing Zeroes",
// "Decimal Places", and the digit grouping of the calculator ("Thousands Separators",
// "Lakh Formatting").
void ApplyFloatEditPreferences(TQAVPosFloatEdit& edit);
// Whole-number fields take the digit grouping only.
void ApplyIntEditPreferences(TQAVPosEdit& edit);
