/*
 * Writes and reads durations, splitting a value over successive units and joining typed parts back
 * into one value. DurationToStr either formats a single number or hands the magnitude to
 * SplitDuration. SplitDuration cuts it into unit shares, rounds the last share and carries any
 * overflow back up to the whole part. StrToDuration finds a unit suffix, strips a sign and divides
 * each separated part by one more unit factor than the part before it. UnitFactor links
 * neighbouring units, and UnitsPerDay converts whole values to and from days.
 */
#include "DurationText.h"

#include "ConversionSettings.h"
#include "QAVKITConvert.h"
#include "StringHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int MaxDecimals = 18;

// Callers stop at the last unit, so Next is never asked to step past dtSecs.
TQAVDurationType Next(TQAVDurationType unit) {
  return static_cast<TQAVDurationType>(static_cast<int>(unit) + 1);
}

// The last unit's share rounded to `decimals`, halves to even, as the split shows it.
double RoundHalfEven(double value, int decimals) {
  if (value == 0)
    return 0;
  const double scale = std::pow(10.0, decimals);
  // nearbyint follows the current rounding mode, which by default is to nearest with ties to even.
  return std::nearbyint(value * scale) / scale;
}

void AppendTwoDigits(std::string& out, int n) {
  // Expects 0..99; a component wrapped below its factor is at most 59.
  out += static_cast<char>('0' + n / 10);
  out += static_cast<char>('0' + n % 10);
}

std::string SplitDuration(double magnitude, TQAVDurationType first, TQAVDurationType last,
                          int decimals, bool thousands, bool trimZeros,
                          const std::string& separator, bool& shown) {
  // Each unit's share, from the unit after `first` down to `last`.
  std::array<double, 5> share{};
  // The whole part stays in `first`; only the fraction is spread over the smaller units.
  double whole = std::trunc(magnitude);
  double rest = magnitude - whole;
  for (auto u = Next(first);; u = Next(u)) {
    // Example: 1.5 hours split down to seconds. The fraction 0.5 becomes 30 minutes with nothing
    // left over, and the last share is 0 seconds.
    rest *= UnitFactor(u);
    if (u == last) {
      share[static_cast<int>(u)] = rest;
      break;
    }
    // Every share before the last is truncated; only the last one keeps its fraction.
    share[static_cast<int>(u)] = std::trunc(rest);
    rest -= share[static_cast<int>(u)];
  }

  double lastShare = RoundHalfEven(share[static_cast<int>(last)], decimals);
  int carry = 0;
  // Rounding can reach the unit's factor: 59.996 seconds with 2 decimals gives 60.00, which
  // becomes 00.00 and a carry.
  if (std::floor(lastShare) >= UnitFactor(last)) {
    lastShare -= UnitFactor(last);
    carry = 1;
  }
  std::string lastText =
      trimZeros ? FloatToStrTrim(decimals, lastShare) : FloatToStrFixed(decimals, lastShare);
  // `shown` records whether any nonzero digit is written, so a negative value that rounds to all
  // zeros gets no minus sign.
  shown = lastText.find_first_of("123456789") != std::string::npos;

  // Settle the carries from the unit before the last back to the unit after the first.
  std::array<int, 5> component{};
  for (auto u = Next(first); u != last; u = Next(u))
    component[static_cast<int>(u)] = static_cast<int>(share[static_cast<int>(u)]);
  // Carries run from the unit just above the last up to the unit after `first`, and each component
  // wraps at its factor: 59 minutes plus a carry gives 00 and passes a carry on.
  for (int u = static_cast<int>(last) - 1; u > static_cast<int>(first); --u) {
    component[u] += carry;
    carry = 0;
    if (component[u] >= UnitFactor(static_cast<TQAVDurationType>(u))) {
      component[u] -= UnitFactor(static_cast<TQAVDurationType>(u));
      carry = 1;
    }
  }
  // A carry that is still left lands on the whole part, so 0:59:59.996 hours down to seconds
  // becomes 1:00:00.00.
  whole += carry;

  std::string out = thousands ? FloatToStrThousands(0, false, whole) : FloatToStrFixed(0, whole);
  shown = shown || whole != 0;
  out += separator;
  for (int u = static_cast<int>(first) + 1; u < static_cast<int>(last); ++u) {
    AppendTwoDigits(out, component[u]);
    shown = shown || component[u] != 0;
    out += separator;
  }
  // Pads the last unit to two integer digits, so 5.25 seconds shows as 05.25.
  if (lastShare < 10)
    out += '0';
  out += lastText;
  return out;
}

// ASCII letters compared without case; every other byte as it is.
std::size_t FindNoCase(std::string_view text, std::string_view part) {
  // An empty suffix never matches, so a cleared unit name cannot claim every text.
  if (part.empty() || part.size() > text.size())
    return std::string_view::npos;
  const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < part.size() && fold(text[i + k]) == fold(part[k]))
      ++k;
    if (k == part.size())
      return i;
  }
  return std::string_view::npos;
}

// Typed durations are mostly plain digits; those are read here without the tolerant reader's
// work, which gives the same number for them.
double ReadNumber(std::string_view text) {
  const std::string_view s = TrimStr(text);
  // Up to 15 digits fit a double and an int64 exactly, so the fast path gives the same number the
  // tolerant reader would.
  if (!s.empty() && s.size() <= 15 && IsDigitStr(s)) {
    std::int64_t n = 0;
    for (const char c : s)
      n = n * 10 + (c - '0');
    return static_cast<double>(n);
  }
  return static_cast<double>(StrToFloatFlex(s));
}

} // namespace

int UnitFactor(TQAVDurationType unit) {
  switch (unit) {
  case TQAVDurationType::dtWeeks:
    return 1;
  case TQAVDurationType::dtDays:
    return 7;
  case TQAVDurationType::dtHrs:
    return 24;
  case TQAVDurationType::dtMins:
  case TQAVDurationType::dtSecs:
    return 60;
  }
  return 1;
}

double UnitsPerDay(TQAVDurationType unit) {
  switch (unit) {
  case TQAVDurationType::dtWeeks:
    return 1.0 / 7;
  case TQAVDurationType::dtDays:
    return 1;
  case TQAVDurationType::dtHrs:
    return 24;
  case TQAVDurationType::dtMins:
    return 1440;
  case TQAVDurationType::dtSecs:
    return 86400;
  }
  return 1;
}

const std::string& DurationTexts::Suffix(TQAVDurationType unit) const {
  switch (unit) {
  case TQAVDurationType::dtWeeks:
    return SuffixWeeks;
  case TQAVDurationType::dtDays:
    return SuffixDays;
  case TQAVDurationType::dtHrs:
    return SuffixHrs;
  case TQAVDurationType::dtMins:
    return SuffixMins;
  case TQAVDurationType::dtSecs:
    break;
  }
  return SuffixSecs;
}

std::string DurationToStr(double value, TQAVDurationType first, TQAVDurationType last, int decimals,
                          bool showUnits, bool thousands, bool trimZeros,
                          const DurationTexts& texts) {
  if (!std::isfinite(value))
    return {};
  // A duration is always written out, and its parts never carry a plus sign.
  const ScopedSetting<bool> blankZero(BlankZeroResults, false);
  const ScopedSetting<bool> plusSign(ShowPlusSign, false);
  // Decimals are clamped to 0..18, so a negative count writes whole numbers.
  decimals = std::clamp(decimals, 0, MaxDecimals);
  std::string out;
  // Units are numbered largest first, so first < last means `first` is the larger unit; equal
  // units write one number.
  if (first < last) {
    bool shown = false;
    const std::string split = SplitDuration(std::fabs(value), first, last, decimals, thousands,
                                            trimZeros, texts.DurationSeparator, shown);
    if (value < 0 && shown)
      out = "-";
    out += split;
  } else if (thousands) {
    out = trimZeros ? FloatToStrThousandsTrim(decimals, false, value)
                    : FloatToStrThousands(decimals, false, value);
  } else {
    out = trimZeros ? FloatToStrTrim(decimals, value) : FloatToStrFixed(decimals, value);
  }
  if (showUnits) {
    out += ' ';
    // The suffix is always that of `first`, even when the split runs down to smaller units.
    out += texts.Suffix(first);
  }
  return out;
}

double StrToDuration(std::string_view text, TQAVDurationType& unit, const DurationTexts& texts) {
  std::string_view s = TrimStr(text);
  // Days are tested before weeks, so the earliest match in this order wins, even if another suffix
  // occurs earlier in the text.
  for (const auto u : {TQAVDurationType::dtDays, TQAVDurationType::dtWeeks, TQAVDurationType::dtHrs,
                       TQAVDurationType::dtMins, TQAVDurationType::dtSecs}) {
    const std::size_t at = FindNoCase(s, texts.Suffix(u));
    if (at != std::string_view::npos) {
      unit = u;
      // Everything from the suffix on is dropped, so any text after the suffix is ignored.
      s = TrimStr(s.substr(0, at));
      break;
    }
  }
  // A leading "-" negates the whole split, as DurationToStr writes a negative value.
  const bool negative = !s.empty() && s.front() == '-';
  if (negative)
    s.remove_prefix(1);
  const std::string_view separator = texts.DurationSeparator;
  double value = 0;
  double divisor = 1;
  auto current = unit;
  // Each separator moves one unit down and multiplies the divisor by that unit's factor: "1:30" in
  // hours reads as 1 + 30/60 = 1.5. Once seconds are reached, the loop stops and the rest is read
  // as one number.
  while (current != TQAVDurationType::dtSecs && !separator.empty()) {
    const std::size_t at = s.find(separator);
    if (at == std::string_view::npos)
      break;
    value += ReadNumber(s.substr(0, at)) / divisor;
    s.remove_prefix(at + separator.size());
    current = Next(current);
    divisor *= UnitFactor(current);
  }
  value += ReadNumber(s) / divisor;
  return negative ? -value : value;
}
