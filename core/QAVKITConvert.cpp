/*
 * Turns integers and extended floats into display text and typed text back into numbers, reading
 * the current decimal and thousand separators and the BlankZeroResults and ShowPlusSign switches.
 * Every float format takes the magnitude through ToDecimal to 18 significant digits and cuts them
 * with RoundDecimal; FixedText or ExpText then adds the sign, grouping and separators. Typed
 * floats are loosened by ReadFlexFloat and then checked character by character by
 * StrictTextToFloat. Typed integers go through ReadLeadingInteger and are clamped to each result
 * type.
 */
#include "QAVKITConvert.h"

#include "ConversionSettings.h"
#include "FormatSettings.h"
#include "StringHelpers.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

constexpr int SigDigits = 18;

// ---- Decimal digits of a magnitude ---------------------------------------------------------

// A magnitude as 18 significant digits: value = 0.d1d2..d18 x 10^pointPos.
struct Decimal {
  char digits[SigDigits];
  int pointPos;
};

// Products stay below 2^124: the fraction kept in rest is under 2^shift, at most 2^120, and is
// multiplied by 10.
__extension__ typedef unsigned __int128 UInt128;

// The decimal digits of an extended magnitude in [2^-56, 2^64) by exact integer arithmetic:
// the 64-bit mantissa is split at the binary point and its fraction multiplied out digit by
// digit. The 19th digit rounds half to even, as std::to_chars does, at a fraction of its cost.
bool ToDecimalExact(Extended magnitude, Decimal& d) {
  int exponent;
  const Extended fraction = std::frexp(magnitude, &exponent);
  // frexp puts fraction in [0.5, 1), so fraction x 2^64 is a whole number below 2^64 and the value
  // is that number over 2^shift; shifts outside 0..120 are refused and ToDecimal uses the library
  // instead.
  const int shift = 64 - exponent; // magnitude = mantissa / 2^shift
  if (shift < 0 || shift > 120)
    return false;
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  char digits[SigDigits + 1];
  int count = 0;
  bool sticky = false; // a non-zero digit beyond the 19th
  d.pointPos = 0;
  // Shifts of 64 or more leave no integer part; otherwise its decimal text sets pointPos to its
  // digit count, and digits past the 19th only feed sticky.
  if (shift < 64 && mantissa >> shift != 0) {
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, mantissa >> shift).ptr;
    d.pointPos = static_cast<int>(end - buf);
    for (const char* p = buf; p != end; ++p) {
      if (count <= SigDigits)
        digits[count++] = *p;
      else
        sticky |= *p != '0';
    }
  }
  const UInt128 mask = (UInt128{1} << shift) - 1;
  UInt128 rest = UInt128{mantissa} & mask;
  // Each pass multiplies the fraction by 10; the bits above shift are the next digit, and mask
  // keeps the rest.
  while (count <= SigDigits && rest != 0) {
    rest *= 10;
    const char digit = static_cast<char>('0' + static_cast<int>(rest >> shift));
    rest &= mask;
    // Zeros before the first significant digit move the point instead: 0.05 gives digits 5 with
    // pointPos -1.
    if (count == 0 && digit == '0')
      --d.pointPos;
    else
      digits[count++] = digit;
  }
  // A value whose digits end early, such as 0.5, is padded with zeros up to the rounding digit.
  std::fill(digits + count, digits + SigDigits + 1, '0');
  sticky |= rest != 0;
  std::copy(digits, digits + SigDigits, d.digits);
  const char last = digits[SigDigits];
  const bool odd = (d.digits[SigDigits - 1] - '0') % 2 == 1;
  // Rounding up carries through nines; eighteen nines become 1 followed by zeros, with pointPos
  // one higher.
  if (last > '5' || (last == '5' && (sticky || odd))) {
    int i = SigDigits - 1;
    while (i >= 0 && d.digits[i] == '9')
      d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';
      ++d.pointPos;
    }
  }
  return true;
}

// Doubles, the usual case, convert fastest as doubles; other extended values by the exact
// integer path where it applies, else by the library's extended conversion.
Decimal ToDecimal(Extended magnitude) {
  Decimal d;
  char buf[64];
  std::to_chars_result r;
  // A value that survives a round trip through double is formatted as a double with 17 decimals in
  // scientific form, 18 significant digits in all.
  if (magnitude <= DBL_MAX && static_cast<Extended>(static_cast<double>(magnitude)) == magnitude)
    r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(magnitude),
                      std::chars_format::scientific, SigDigits - 1);
  else if (ToDecimalExact(magnitude, d))
    return d;
  else
    r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                      SigDigits - 1);
  // The text reads d.ddd...e±xx: the first digit, then the 17 after the point, then the exponent
  // after 'e'.
  d.digits[0] = buf[0];
  std::copy(buf + 2, buf + 1 + SigDigits, d.digits + 1);
  const char* e = buf + 1 + SigDigits;
  int exponent = 0;
  // from_chars takes no leading '+', so it is skipped; pointPos is one more than the exponent
  // because 1.5e+2 is 0.15 x 10^3.
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
  d.pointPos = exponent + 1;
  return d;
}

// Digits rounded half away from zero after `keep` significant places:
// value = 0.w1..wn x 10^pointPos, digits past n are zeros.
struct Rounded {
  char digits[SigDigits + 1];
  int count;
  int pointPos;

  // Positions outside the kept digits read as zeros.
  char At(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
  bool IsZero() const {
    return std::all_of(digits, digits + count, [](char c) { return c == '0'; });
  }
};

// Keeps the first keep digits and rounds up when the next is 5 or more, which on a magnitude is
// half away from zero.
Rounded RoundDecimal(const Decimal& d, int keep) {
  Rounded r;
  r.pointPos = d.pointPos;
  // A negative keep means the first significant digit lies beyond the cut, so the result is zero
  // with no digits.
  if (keep < 0) {
    r.count = 0;
    return r;
  }
  r.count = std::min(keep, SigDigits);
  std::copy(d.digits, d.digits + r.count, r.digits);
  // At 18 or more nothing is dropped; keep 0 still reads digits[0], so 0.06 at one decimal
  // (pointPos -1, keep 0) rounds to 0.1.
  if (keep >= SigDigits || d.digits[keep] < '5')
    return r;
  int i = r.count - 1;
  while (i >= 0 && r.digits[i] == '9')
    r.digits[i--] = '0';
  if (i >= 0) {
    ++r.digits[i];
  } else {
    // All nines carried over: the digits move right and a leading 1 goes in, so 0.999 kept to 2
    // digits becomes 100 with pointPos 1, that is 1.00.
    std::copy_backward(r.digits, r.digits + r.count, r.digits + r.count + 1);
    r.digits[0] = '1';
    ++r.count;
    ++r.pointPos;
  }
  return r;
}

// ---- Text assembly -------------------------------------------------------------------------

bool IsGroupBoundary(int remaining, bool indian) {
  // remaining counts the digits still to come: Western groups break where it is a multiple of 3,
  // Indian ones at 3 and then every 2, so 1234567 becomes 12,34,567.
  if (!indian)
    return remaining % 3 == 0;
  return remaining == 3 || (remaining > 3 && (remaining - 3) % 2 == 0);
}

// Appends `count` digits, with the thousand separator between groups when `grouped`.
template <typename DigitAt>
void AppendDigits(std::string& out, int count, DigitAt digitAt, bool grouped, bool indian) {
  const std::string& separator = CurrentFormatSettings().ThousandSeparator;
  for (int i = 0; i < count; ++i) {
    out += digitAt(i);
    const int remaining = count - 1 - i;
    if (grouped && remaining > 0 && IsGroupBoundary(remaining, indian))
      out += separator;
  }
}

// The sign a number shows: "-", "+" under ShowPlusSign, or none ('\0').
template <typename T> char SignOf(T value) {
  if (value < 0)
    return '-';
  // Zero takes no sign, even under ShowPlusSign.
  return value > 0 && ShowPlusSign ? '+' : '\0';
}

void AppendSign(std::string& out, char sign) {
  if (sign != '\0')
    out += sign;
}

std::string ExpText(Extended x, int significant) {
  const Rounded r = RoundDecimal(ToDecimal(std::fabs(x)), significant);
  std::string out;
  // A value that rounds to zero shows no sign, so it never prints as -0.
  if (!r.IsZero())
    AppendSign(out, SignOf(x));
  out += r.At(0);
  if (significant > 1) {
    out += CurrentFormatSettings().DecimalSeparator;
    for (int i = 1; i < significant; ++i)
      out += r.At(i);
  }
  // With the value as 0.d x 10^p the leading digit stands for 10^(p-1); 1234.5 at 3 digits gives
  // 1.23E+3, and 9.99 at 2 rounds to 100 with p 2, giving 1.0E+1.
  const int exponent = r.IsZero() ? 0 : r.pointPos - 1;
  out += exponent < 0 ? "E-" : "E+";
  out += std::to_string(exponent < 0 ? -exponent : exponent);
  return out;
}

struct FloatStyle {
  bool grouped = false;
  bool indian = false;
  bool trim = false;
  // When signed_ is off the caller places the sign, as the zero-padded form puts it ahead of the
  // padding.
  bool signed_ = true;
};

// Fixed notation of x by `style`; exponent notation when it has more than 18 integer digits.
std::string FixedText(int decimals, Extended x, FloatStyle style) {
  decimals = std::clamp(decimals, 0, SigDigits);
  const Decimal d = ToDecimal(std::fabs(x));
  // pointPos counts integer digits; more than 18 cannot be shown exactly, so from 10^18 the text
  // switches to exponent form.
  if (d.pointPos > SigDigits)
    return ExpText(style.signed_ ? x : std::fabs(x), SigDigits);
  // Keeping the integer digits plus the decimals cuts at the last shown decimal: 3.14159 with 2
  // decimals keeps 314.
  const Rounded r = RoundDecimal(d, d.pointPos + decimals);
  int fraction = decimals;
  // Trimming drops trailing zero decimals and, when none remain, the separator as well.
  if (style.trim)
    while (fraction > 0 && r.At(r.pointPos + fraction - 1) == '0')
      --fraction;
  std::string out;
  out.reserve(48);
  if (style.signed_ && !r.IsZero())
    AppendSign(out, SignOf(x));
  // Values below 1 show a single 0 before the separator; rounding may raise pointPos, so 999.6 at
  // no decimals prints 1000.
  if (r.pointPos <= 0)
    out += '0';
  else
    AppendDigits(
        out, r.pointPos, [&](int i) { return r.At(i); }, style.grouped, style.indian);
  if (fraction > 0) {
    out += CurrentFormatSettings().DecimalSeparator;
    for (int i = 0; i < fraction; ++i)
      out += r.At(r.pointPos + i);
  }
  return out;
}

// Non-finite values and, under BlankZeroResults, zeros print as empty text.
bool Printable(Extended x) { return std::isfinite(x) && !(BlankZeroResults && FloatIsZero(x)); }

// Shared by both zero-padded forms: cut the unsigned text, pad it, put the sign in front.
std::string ZeroPadded(const std::string& magnitude, int width, char sign) {
  // The sign takes one of the width places, and room never goes below 0.
  const std::size_t room = std::max(0, width - (sign != '\0' ? 1 : 0));
  std::string out;
  AppendSign(out, sign);
  out += PadLeftChar(magnitude.substr(0, room), room, '0');
  return out;
}

// ---- Text to numbers -----------------------------------------------------------------------

bool EndsWith(std::string_view text, std::string_view tail) {
  // An empty tail never matches, so an empty decimal separator cannot keep the trimming loop in
  // ReadFlexFloat running.
  return !tail.empty() && text.size() >= tail.size() &&
         text.substr(text.size() - tail.size()) == tail;
}

// The strict final parse: [+|-] digits [decimal separator digits] [E [+|-] digits], with at
// least one mantissa digit and nothing else. Values beyond the extended range are rejected.
bool StrictTextToFloat(std::string_view text, Extended& value) {
  const std::string& decimal = CurrentFormatSettings().DecimalSeparator;
  // c rebuilds the number in C-locale form, with '.' in place of the decimal separator, which may
  // be several characters long.
  std::string c;
  c.reserve(text.size());
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      c += text[i++];
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    c += text[i++];
  std::size_t mantissa = digits();
  if (!decimal.empty() && text.substr(i, decimal.size()) == decimal) {
    i += decimal.size();
    c += '.';
    mantissa += digits();
  }
  // A mantissa digit must stand on one side of the separator, and an exponent marker needs digits
  // of its own.
  if (mantissa == 0)
    return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    c += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      c += text[i++];
    if (digits() == 0)
      return false;
  }
  if (i != text.size())
    return false;
  // Reading in a C locale built once keeps the process locale out of the parse.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  errno = 0;
  const Extended result = strtold_l(c.c_str(), nullptr, cLocale);
  // Overflow to infinity is refused; results too small to represent are kept.
  if (errno == ERANGE && std::isinf(result))
    return false;
  value = result;
  return true;
}

bool ReadFlexFloat(std::string_view text, Extended& value) {
  const FormatSettings& fs = CurrentFormatSettings();
  // '%' and thousand separators are dropped before any other check.
  std::string s = RemoveAll(RemoveChar(text, '%'), fs.ThousandSeparator);
  s = std::string(TrimStr(s));
  if (s.empty())
    return false;
  bool negative = false;
  // Any parenthesis marks the number negative, and the parentheses themselves are then removed.
  if (s.find_first_of("()") != std::string::npos) {
    negative = true;
    s = RemoveChar(RemoveChar(s, '('), ')');
    s = std::string(TrimStr(s));
  }
  // Runs of '-' at either end are cut, and cutting any marks the number negative, so "12.5-" reads
  // -12.5; a text of only '-' becomes empty and fails.
  const std::size_t first = s.find_first_not_of('-');
  const std::size_t last = s.find_last_not_of('-');
  if (first == std::string::npos) {
    s.clear();
    negative = true;
  } else if (first > 0 || last + 1 < s.size()) {
    s = s.substr(first, last + 1 - first);
    negative = true;
  }
  s = std::string(TrimStr(s));
  // Trailing signs, exponent letters and separators are peeled off one at a time until none is
  // left: "12.E" becomes "12".
  for (;;) {
    if (!s.empty() && std::string_view("+-Ee").find(s.back()) != std::string_view::npos)
      s.pop_back();
    else if (EndsWith(s, fs.DecimalSeparator))
      s.resize(s.size() - fs.DecimalSeparator.size());
    else
      break;
    s = std::string(TrimStr(s));
  }
  if (s.empty() || !StrictTextToFloat(s, value))
    return false;
  // The negative mark is applied once after parsing, however many markers set it.
  if (negative)
    value = -value;
  return true;
}

// The leading whole number, saturated at the 64-bit range.
std::int64_t ReadLeadingInteger(std::string_view text) {
  const std::string& separator = CurrentFormatSettings().ThousandSeparator;
  std::string cleaned;
  // Separators are removed only when present, which avoids a copy otherwise.
  if (!separator.empty() && text.find(separator) != std::string_view::npos) {
    cleaned = RemoveAll(text, separator);
    text = cleaned;
  }
  text = TrimStr(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  unsigned base = 10;
  // '$' or '0x' switches to hexadecimal; '0x' needs a character after it, else the 0 is read as
  // decimal and reading stops at 'x'.
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Negative values may reach 2^63, so the int64 minimum can be read.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      break;
    // Checking against (limit - digit) / base before multiplying keeps the product from
    // overflowing; once at the limit, every further digit keeps it there.
    magnitude = magnitude > (limit - digit) / base ? limit : magnitude * base + digit;
  }
  if (!negative)
    return static_cast<std::int64_t>(magnitude);
  // 2^63 cannot be negated as an int64, so it maps straight to the minimum.
  return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                            : -static_cast<std::int64_t>(magnitude);
}

// Out-of-range values take the nearest bound: 300 as uint8 is 255, and -1 is 0.
template <typename T> T ClampTo(std::int64_t value) {
  return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                 std::numeric_limits<T>::max()));
}

std::string UnsignedDigits(std::int64_t n) {
  // Negating in unsigned arithmetic gives the magnitude of the int64 minimum, 2^63, without
  // overflow.
  const std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  char buf[24];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, magnitude).ptr);
}

} // namespace

// ---- Integers to text ----------------------------------------------------------------------

std::string IntToStrFlex(std::int64_t n) {
  if (n == 0 && BlankZeroResults)
    return {};
  std::string out;
  AppendSign(out, SignOf(n));
  return out += UnsignedDigits(n);
}

std::string IntToStrZeroPad(std::int64_t n, int width) {
  // Under BlankZeroResults a zero still fills its width, with spaces.
  if (n == 0 && BlankZeroResults)
    return Spaces(std::max(0, width));
  return ZeroPadded(UnsignedDigits(n), width, SignOf(n));
}

std::string Int64ToStrThousands(std::int64_t n, bool indian) {
  if (n == 0 && BlankZeroResults)
    return {};
  const std::string digits = UnsignedDigits(n);
  std::string out;
  AppendSign(out, SignOf(n));
  // With ',' as the separator, -1234567 gives -1,234,567.
  AppendDigits(
      out, static_cast<int>(digits.size()), [&](int i) { return digits[i]; }, true, indian);
  return out;
}

// ---- Floats to text ------------------------------------------------------------------------

std::string FloatToStrFixed(int decimals, Extended x) {
  return Printable(x) ? FixedText(decimals, x, {}) : std::string();
}

std::string FloatToStrTrim(int decimals, Extended x) {
  return Printable(x) ? FixedText(decimals, x, {.trim = true}) : std::string();
}

std::string FloatToStrThousands(int decimals, bool indian, Extended x) {
  return Printable(x) ? FixedText(decimals, x, {.grouped = true, .indian = indian}) : std::string();
}

std::string FloatToStrThousandsTrim(int decimals, bool indian, Extended x) {
  return Printable(x) ? FixedText(decimals, x, {.grouped = true, .indian = indian, .trim = true})
                      : std::string();
}

std::string FloatToStrZeroPad(int width, int decimals, Extended x) {
  // Non-finite values are empty even where a blank zero would give spaces.
  if (!std::isfinite(x))
    return {};
  if (BlankZeroResults && FloatIsZero(x))
    return Spaces(std::max(0, width));
  const std::string magnitude = FixedText(decimals, x, {.signed_ = false});
  // The sign is shown only if a non-zero digit survives rounding: -0.004 at two decimals pads 0.00
  // without '-'.
  const bool shown = magnitude.find_first_of("123456789") != std::string::npos;
  return ZeroPadded(magnitude, width, shown ? SignOf(x) : '\0');
}

std::string FloatToStrExp(int decimals, Extended x) {
  // decimals is clamped to 0..17, giving 1 to 18 significant digits.
  return Printable(x) ? ExpText(x, std::clamp(decimals, 0, SigDigits - 1) + 1) : std::string();
}

std::string InsertThousands(std::string_view text, bool indian) {
  const FormatSettings& fs = CurrentFormatSettings();
  const std::string cleaned = RemoveAll(text, fs.ThousandSeparator);
  const std::string_view s = TrimStr(cleaned);
  const std::size_t point =
      fs.DecimalSeparator.empty() ? std::string_view::npos : s.find(fs.DecimalSeparator);
  const std::size_t end = point == std::string_view::npos ? s.size() : point;
  std::size_t start = end;
  // Only the run of digits right before the separator is grouped, and any sign or text before it
  // is kept: -1234.5 becomes -1,234.5.
  while (start > 0 && s[start - 1] >= '0' && s[start - 1] <= '9')
    --start;
  std::string out(s.substr(0, start));
  AppendDigits(
      out, static_cast<int>(end - start), [&](int i) { return s[start + i]; }, true, indian);
  out += s.substr(end);
  return out;
}

// ---- Text to numbers -----------------------------------------------------------------------

Extended StrToFloatFlex(std::string_view text) { return StrToFloatFlexDef(text, 0); }

Extended StrToFloatFlexDef(std::string_view text, Extended def) {
  Extended value;
  // value is used only when the parse succeeds.
  return ReadFlexFloat(text, value) ? value : def;
}

std::int32_t StrToIntSafe(std::string_view text) {
  // Reads into 64 bits, then clamps to the int32 range.
  return ClampTo<std::int32_t>(ReadLeadingInteger(text));
}

std::int64_t StrToInt64Safe(std::string_view text) { return ReadLeadingInteger(text); }

Word StrToWordSafe(std::string_view text) { return ClampTo<Word>(ReadLeadingInteger(text)); }

std::uint8_t StrToByteSafe(std::string_view text) {
  return ClampTo<std::uint8_t>(ReadLeadingInteger(text));
}
