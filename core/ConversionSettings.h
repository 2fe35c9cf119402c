#pragma once

// Process-wide switches of the number and date conversions.

// Integer and float texts of zero are empty (zero-padded texts become spaces); default off.
extern bool BlankZeroResults;
// Positive numbers get a leading "+"; default off.
extern bool ShowPlusSign;
