/*
 * Text helpers over UTF-8 with 1-based positions. DecodeUtf8 validates one sequence. MapCase uses
 * it to walk the text, sending multi-byte code points through the wide case functions of a C.UTF-8
 * locale created once per process, while single bytes get plain ASCII mapping. The other helpers
 * work byte by byte and return new strings, except TrimStr, which returns a view into its
 * argument.
 */
#include "StringHelpers.h"

#include <locale.h>
#include <wctype.h>

namespace {

// Case mapping comes from the C.UTF-8 character tables, independent of the process locale, so
// that the program's own locale switches cannot change how names compare.
locale_t CaseLocale() {
  // The locale is created once, on first use. When newlocale fails it returns (locale_t)0, and
  // MapCase then maps every byte as ASCII.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// Writes one code point as 1 to 4 bytes. For example, 0xE4 becomes 0xC3 0xA4: 0xC0|(0xE4>>6) and
// 0x80|(0xE4&0x3F).
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

template <typename Map> std::string MapCase(std::string_view text, Map map, char (*ascii)(char)) {
  std::string out;
  out.reserve(text.size());
  const locale_t locale = CaseLocale();
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp;
    const std::size_t length = DecodeUtf8(text, i, cp);
    // A byte that starts no valid sequence is copied unchanged, and the walk moves on by one byte.
    if (length == 0) {
      out += text[i++];
    } else if (length == 1 || locale == static_cast<locale_t>(0)) {
      for (std::size_t k = 0; k < length; ++k)
        out += ascii(text[i + k]);
      i += length;
    } else {
      AppendUtf8(out, static_cast<char32_t>(map(static_cast<wint_t>(cp), locale)));
      i += length;
    }
  }
  return out;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid.
  if (i + length > text.size())
    return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80)
      return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Two-byte overlongs are already excluded by the lead range, so only the 3- and 4-byte minimums
  // are checked here.
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return length;
}

std::size_t CharPosFrom(char ch, std::string_view text, std::size_t start) {
  // A start of 0 is read as position 1.
  if (start == 0)
    start = 1;
  if (start > text.size())
    return 0;
  // CharPosFrom('/', "1/2/3", 3) searches from index 2, finds index 3, and returns position 4.
  const std::size_t found = text.find(ch, start - 1);
  return found == std::string_view::npos ? 0 : found + 1;
}

std::size_t NthCharPos(char ch, std::string_view text, std::size_t n) {
  if (n == 0)
    return 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ch && --n == 0)
      return i + 1;
  return 0;
}

std::string LeftOfChar(char ch, std::string_view text) {
  // When ch is missing, find gives npos, and substr(0, npos) is the whole text.
  return std::string(text.substr(0, text.find(ch)));
}

std::string RightOfChar(char ch, std::string_view text) {
  const std::size_t found = text.find(ch);
  return found == std::string_view::npos ? std::string() : std::string(text.substr(found + 1));
}

std::string RightAfter(std::string_view text, std::size_t pos) {
  // Because pos is 1-based, substr(pos) starts right after it: RightAfter("abc", 1) is "bc".
  return pos >= text.size() ? std::string() : std::string(text.substr(pos));
}

std::string LeftStr(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, count));
}

std::string RightStr(std::string_view text, std::size_t count) {
  return count >= text.size() ? std::string(text) : std::string(text.substr(text.size() - count));
}

std::string ReplaceChar(std::string_view text, char from, char to) {
  std::string out(text);
  for (char& c : out)
    if (c == from)
      c = to;
  return out;
}

std::string RemoveChar(std::string_view text, char ch) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ch)
      out += c;
  return out;
}

std::string RemoveAll(std::string_view text, std::string_view part) {
  if (part.empty())
    return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  // The search resumes after each removed part, so matches never overlap: removing "aa" from "aaa"
  // leaves "a".
  for (std::size_t found; (found = text.find(part, from)) != std::string_view::npos;
       from = found + part.size())
    out.append(text.substr(from, found - from));
  out.append(text.substr(from));
  return out;
}

std::string StripTrailingChar(std::string_view text, char ch) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ch)
    --end;
  return std::string(text.substr(0, end));
}

std::string PadLeftChar(std::string_view text, std::size_t width, char ch) {
  if (text.size() >= width)
    return std::string(text);
  return std::string(width - text.size(), ch).append(text);
}

std::string Spaces(std::size_t count) { return std::string(count, ' '); }

std::string_view TrimStr(std::string_view text) {
  // The unsigned cast keeps UTF-8 bytes above 0x7F from counting as blanks.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin]))
    ++begin;
  while (end > begin && blank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

std::string UpperCaseASCII(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = AsciiUpper(c);
  return out;
}

std::string LocaleUpperCase(std::string_view text) { return MapCase(text, towupper_l, AsciiUpper); }

std::string LocaleLowerCase(std::string_view text) { return MapCase(text, towlower_l, AsciiLower); }

bool ConsistsOf(std::string_view text, std::string_view chars) {
  // An empty text is never accepted, so IsDigitStr("") is false.
  return !text.empty() && text.find_first_not_of(chars) == std::string_view::npos;
}

bool IsDigitStr(std::string_view text) { return ConsistsOf(text, "0123456789"); }
