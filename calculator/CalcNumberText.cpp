/*
 * Writes calculator numbers with its own decimal rounding and reads typed numbers back. Formatting
 * goes from FormatCalcNumber to FixedText or ExponentText. Both take digits from
 * SignificantDigits, and FixedText then applies RoundDigits, TrimZeroes and GroupCalcText.
 * ReadCalcNumber strips grouping, percent signs, brackets and minus signs before parsing in the C
 * locale. Both directions read CurrentFormatSettings on each call, so a locale change takes effect
 * on the next number.
 */
#include "CalcNumberText.h"

#include "FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// Only spaces are trimmed, and a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void RemoveAll(std::string& text, const std::string& part) {
  if (part.empty())
    return;
  // The search restarts at the same spot because the erase shifts the following characters into
  // it.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

void ReplaceAll(std::string& text, const std::string& part, const std::string& by) {
  if (part.empty() || part == by)
    return;
  // The search resumes past the inserted text, so a replacement that contains the part is not
  // rescanned.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + by.size()))
    text.replace(at, part.size(), by);
}

// Significant digits of a value as decimal digits and the power of ten of the first one.
struct TDigits {
  std::string Digits;
  int Exponent = 0;
};

TDigits SignificantDigits(long double magnitude, int count) {
  char buffer[64];
  // A precision of count-1 fraction digits gives exactly count significant digits. With count 3,
  // 1234.5 becomes "1.23e+03", giving Digits "123" and Exponent 3.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, count - 1);
  const std::string text(buffer, result.ptr);
  const auto e = text.find('e');
  TDigits digits;
  for (char c : text.substr(0, e))
    if (c != '.')
      digits.Digits += c;
  digits.Exponent = std::stoi(text.substr(e + 1));
  return digits;
}

// Rounds the digit string to its first kept digits, half away from zero; a carry out of the
// first digit raises the exponent.
void RoundDigits(TDigits& digits, int kept) {
  // When kept is negative, the value lies wholly below the kept place and becomes "0".
  if (kept >= static_cast<int>(digits.Digits.size()))
    return;
  if (kept < 0) {
    digits.Digits.assign(1, '0');
    return;
  }
  const bool up = digits.Digits[kept] >= '5';
  digits.Digits.resize(kept);
  if (!up)
    return;
  int i = kept - 1;
  // Nines carry to the left. With "999" rounding up, the digits become "000", then "1000" with the
  // exponent raised by one.
  while (i >= 0 && digits.Digits[i] == '9')
    digits.Digits[i--] = '0';
  if (i >= 0)
    ++digits.Digits[i];
  else {
    digits.Digits.insert(0, 1, '1');
    ++digits.Exponent;
  }
}

// Fixed notation of |x| from at most 18 significant digits.
std::string FixedMagnitude(long double magnitude, int decimals) {
  std::string whole = "0";
  std::string fraction(decimals, '0');
  if (magnitude != 0) {
    TDigits digits = SignificantDigits(magnitude, 18);
    // kept counts digits down to the last decimal place. For 1234.5678 with 2 decimals, the
    // exponent is 3 and kept is 6, giving "123457" and then "1234.57".
    RoundDigits(digits, digits.Exponent + 1 + decimals);
    const std::string& d = digits.Digits;
    const int point = digits.Exponent + 1;
    if (point > 0) {
      whole = d.substr(0, std::min<size_t>(point, d.size()));
      // Pads the whole part with zeros when the digits end before the decimal point.
      whole.append(point - whole.size(), '0');
    }
    for (int i = 0; i < decimals; ++i) {
      const int at = point + i;
      // Places before the first digit stay '0'. For 0.05 with 3 decimals, point is -1 and the
      // fraction becomes "050".
      if (at >= 0 && at < static_cast<int>(d.size()))
        fraction[i] = d[at];
    }
  }
  const auto& fs = CurrentFormatSettings();
  return decimals > 0 ? whole + fs.DecimalSeparator + fraction : whole;
}

std::string ExponentText(long double value, int decimals) {
  // to_chars rounds to decimals+1 significant digits, and the exponent is always written with an
  // explicit sign.
  TDigits digits = SignificantDigits(std::fabs(value), decimals + 1);
  std::string text = value < 0 ? "-" : "";
  text += digits.Digits.substr(0, 1);
  if (decimals > 0)
    text += CurrentFormatSettings().DecimalSeparator + digits.Digits.substr(1);
  text += digits.Exponent < 0 ? "E-" : "E+";
  return text + std::to_string(std::abs(digits.Exponent));
}

std::string TrimZeroes(std::string text) {
  const auto& sep = CurrentFormatSettings().DecimalSeparator;
  // Without a separator there is nothing to trim, so "100" keeps its zeros.
  if (text.find(sep) == std::string::npos)
    return text;
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  // "12.500" becomes "12.5", and "12.000" loses its separator to become "12".
  if (text.size() >= sep.size() && text.compare(text.size() - sep.size(), sep.size(), sep) == 0)
    text.resize(text.size() - sep.size());
  return text;
}

std::string FixedText(long double value, const TCalcNumberFormat& format) {
  const long double magnitude = std::fabs(value);
  // More than 18 whole digits cannot be shown exactly in fixed notation.
  if (magnitude >= 1e18L)
    return ExponentText(value, format.DecimalPlaces);
  std::string text = FixedMagnitude(magnitude, format.DecimalPlaces);
  if (format.TrimTrailingZeroes && format.DecimalPlaces > 0)
    text = TrimZeroes(text);
  if (format.ThousandsSeparators)
    text = GroupCalcText(text, format.LakhFormatting);
  // A negative value that rounds to all zeros is shown without its minus sign, so -0.001 with 2
  // decimals gives "0.00".
  const bool zero = text.find_first_of("123456789") == std::string::npos;
  return value < 0 && !zero ? "-" + text : text;
}

} // namespace

std::string FormatCalcNumber(long double Value, const TCalcNumberFormat& Format) {
  const long double magnitude = std::fabs(Value);
  const bool inRange =
      Value == 0 || (Format.SciMin < magnitude && magnitude < Format.SciMax);
  const bool fixed = (Format.SciRange && inRange) || !Format.SciUsage;
  std::string text = fixed ? FixedText(Value, Format) : ExponentText(Value, Format.DecimalPlaces);
  // The text is cut from the end; a negative MaxDisplayLength empties it.
  if (static_cast<int>(text.size()) > Format.MaxDisplayLength)
    text.resize(std::max(Format.MaxDisplayLength, 0));
  return text;
}

std::string GroupCalcText(const std::string& Text, bool Lakh) {
  const auto& fs = CurrentFormatSettings();
  std::string text = Text;
  // Separators are removed first, so grouping an already grouped text gives the same result.
  RemoveAll(text, fs.ThousandSeparator);
  // The integer part ends at the decimal separator, or at the exponent of a typed number.
  size_t end = std::min(text.find(fs.DecimalSeparator), text.find('E'));
  if (end == std::string::npos)
    end = text.size();
  size_t group = 3;
  size_t count = 0;
  for (size_t i = end; i-- > 0;) {
    if (text[i] < '0' || text[i] > '9') {
      count = 0;
      continue;
    }
    // The separator goes in front of the fourth digit of each group. Example with ',': "1234567"
    // becomes "1,234,567", and with Lakh, after the first group of three, "12,34,567".
    if (++count > group) {
      text.insert(i + 1, fs.ThousandSeparator);
      count = 1;
      if (Lakh)
        group = 2;
    }
  }
  return text;
}

bool ReadCalcNumber(const std::string& Text, long double& Value) {
  const auto& fs = CurrentFormatSettings();
  std::string text = Text;
  // Percent signs and thousands separators are ignored anywhere in the text.
  RemoveAll(text, "%");
  RemoveAll(text, fs.ThousandSeparator);
  text = Trimmed(text);
  if (text.empty())
    return false;
  bool negative = false;
  const auto bracketless = std::remove_if(text.begin(), text.end(),
                                          [](char c) { return c == '(' || c == ')'; });
  // Any bracket marks the number negative, as in the accounting style "(12)".
  negative = bracketless != text.end();
  text.erase(bracketless, text.end());
  text = Trimmed(text);
  const auto first = text.find_first_not_of('-');
  const auto last = text.find_last_not_of('-');
  // Minus signs are taken only at either end, and any number of them means negative, so "--5" and
  // "5-" both read as -5. An inner minus, as in "1E-5", stays in place.
  if (first == std::string::npos || first > 0 || last + 1 < text.size())
    negative = true;
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  text = Trimmed(text);
  for (;;) {
    const auto& sep = fs.DecimalSeparator;
    // Unfinished endings are peeled off one at a time, so "1.5E-" reads as 1.5 and "12." reads as
    // 12.
    if (!text.empty() && std::string_view("+-Ee").find(text.back()) != std::string_view::npos)
      text.pop_back();
    else if (!sep.empty() && text.size() >= sep.size() &&
             text.compare(text.size() - sep.size(), sep.size(), sep) == 0)
      text.resize(text.size() - sep.size());
    else
      break;
    text = Trimmed(text);
  }
  if (text.empty())
    return false;
  ReplaceAll(text, fs.DecimalSeparator, ".");
  if (text.front() == '+')
    text.erase(0, 1);
  // The allowed characters rule out words such as "inf", "nan" and hexadecimal, which strtold
  // would otherwise accept.
  if (text.find_first_not_of("0123456789.+-Ee") != std::string::npos)
    return false;
  // Read in the C locale whatever the process locale is; an overflow reads as infinity, which
  // the engine reports, and an underflow as zero.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  char* end = nullptr;
  const long double value = strtold_l(text.c_str(), &end, cLocale);
  // Text left over after the parse, as in "1.2.3", rejects the input and leaves Value unchanged.
  if (end != text.c_str() + text.size())
    return false;
  Value = negative ? -value : value;
  return true;
}
