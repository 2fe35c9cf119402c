/*
 * Converts between integers and Roman numerals. IntToRoman repeatedly takes the largest table
 * entry that still fits. RomanToInt adds up letter values and reads a subtractive pair as one step
 * by skipping its second letter.
 */
#include "RomanNumerals.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdint>

namespace {

struct Numeral {
  int value;
  const char* text;
};

// The greedy loop needs descending order. The two-letter entries keep the output short: 1999
// becomes M, CM, XC, IX, i.e. "MCMXCIX".
constexpr std::array<Numeral, 13> Numerals{{{1000, "M"},
                                            {900, "CM"},
                                            {500, "D"},
                                            {400, "CD"},
                                            {100, "C"},
                                            {90, "XC"},
                                            {50, "L"},
                                            {40, "XL"},
                                            {10, "X"},
                                            {9, "IX"},
                                            {5, "V"},
                                            {4, "IV"},
                                            {1, "I"}}};

// The cast to unsigned char keeps bytes above 0x7F from reaching toupper as negative values, which
// is undefined.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

} // namespace

std::string IntToRoman(int n) {
  std::string roman;
  for (const auto& numeral : Numerals) {
    // For n = 14: X leaves 4, and IV leaves 0, giving "XIV".
    while (n >= numeral.value) {
      roman += numeral.text;
      n -= numeral.value;
    }
  }
  return roman;
}

int RomanToInt(std::string_view text) {
  // A 64-bit total may pass INT_MAX by at most 1000 before the loop condition stops it. The clamp
  // at the return then yields INT_MAX.
  std::int64_t total = 0;
  for (size_t i = 0; i < text.size() && total <= INT_MAX; ++i) {
    const char c = Upper(text[i]);
    const char next = i + 1 < text.size() ? Upper(text[i + 1]) : '\0';
    // A smaller numeral before a larger one is subtracted from it: CD 400, XC 90, IV 4...
    auto pair = [&](char five, int fiveValue, char ten, int tenValue, int one) {
      if (next == five) {
        ++i;
        return fiveValue;
      }
      if (next == ten) {
        ++i;
        return tenValue;
      }
      return one;
    };
    switch (c) {
    case 'M':
      total += 1000;
      break;
    case 'D':
      total += 500;
      break;
    case 'C':
      total += pair('D', 400, 'M', 900, 100);
      break;
    case 'L':
      total += 50;
      break;
    case 'X':
      total += pair('L', 40, 'C', 90, 10);
      break;
    case 'V':
      total += 5;
      break;
    case 'I':
      total += pair('V', 4, 'X', 9, 1);
      break;
    // Every other character, lower case included after Upper, is ignored.
    default:
      break;
    }
  }
  return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}
