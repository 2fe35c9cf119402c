#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The small text helpers the parsers are built from. Positions are 1-based and 0 means "not
// found". Texts are UTF-8; only the locale-aware casing looks beyond single bytes.

// Decodes the UTF-8 sequence that starts at text[i] into `cp` and returns its length, or 0 when it
// is not a valid one (overlong forms, surrogates and code points above U+10FFFF are not).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// Position of the first `ch` at or after position `start`.
std::size_t CharPosFrom(char ch, std::string_view text, std::size_t start);
// Position of the n-th `ch` (n >= 1).
std::size_t NthCharPos(char ch, std::string_view text, std::size_t n);
// The text before the first `ch`; the whole text when there is none.
std::string LeftOfChar(char ch, std::string_view text);
// The text after the first `ch`; empty when there is none.
std::string RightOfChar(char ch, std::string_view text);
// The characters after position `pos`.
std::string RightAfter(std::string_view text, std::size_t pos);
// The first and the last `count` characters (the whole text when it is shorter).
std::string LeftStr(std::string_view text, std::size_t count);
std::string RightStr(std::string_view text, std::size_t count);

std::string ReplaceChar(std::string_view text, char from, char to);
std::string RemoveChar(std::string_view text, char ch);
// Every occurrence of `part` removed; an empty `part` removes nothing.
std::string RemoveAll(std::string_view text, std::string_view part);
std::string StripTrailingChar(std::string_view text, char ch);
// Left-padded with `ch` up to `width` characters; longer texts are kept whole.
std::string PadLeftChar(std::string_view text, std::size_t width, char ch);
std::string Spaces(std::size_t count);
// Leading and trailing blanks and control characters (everything up to ' ') removed.
std::string_view TrimStr(std::string_view text);

// Upper-cases a..z only; every other byte is kept.
std::string UpperCaseASCII(std::string_view text);
// Unicode-aware casing of UTF-8 text ("märz" -> "MÄRZ"); invalid bytes are kept.
std::string LocaleUpperCase(std::string_view text);
std::string LocaleLowerCase(std::string_view text);

// True when the text is not empty and every byte is one of `chars`.
bool ConsistsOf(std::string_view text, std::string_view chars);
// True when the text is not empty and all decimal digits.
bool IsDigitStr(std::string_view text);
