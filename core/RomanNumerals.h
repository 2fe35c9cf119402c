#pragma once

#include <string>
#include <string_view>

// Roman numeral of n, built greedily from the largest numeral down; no upper limit (4000 is
// "MMMM"); empty for n <= 0.
std::string IntToRoman(int n);

// Value of a Roman numeral read left to right without validation: "IIII" is 4, letters that
// are not numerals are skipped ("ABC" is 100). Clamped to the 32-bit range.
int RomanToInt(std::string_view text);
