/*
 * Writes a JSON string literal byte by byte. ASCII is escaped where JSON needs it. Each byte of
 * 0x80 or above starts a UTF-8 sequence that DecodeUtf8 has to accept.
 */
#include "JsonText.h"

#include "StringHelpers.h"

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      char32_t cp;
      const std::size_t length = DecodeUtf8(text, i, cp);
      // A zero length means no valid sequence starts here; only this one byte is replaced and
      // skipped, so decoding resumes at the next byte.
      if (length == 0) {
        out += "\\ufffd";
        ++i;
      } else {
        out.append(text, i, length);
        i += length;
      }
      continue;
    }
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (c < 0x20) {
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
      } else {
        out += static_cast<char>(c);
      }
    }
    ++i;
  }
  out += '"';
}
