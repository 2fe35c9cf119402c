/*
 * Turns arbitrary bytes into one printable line and back, writing each escaped byte as a backslash
 * and two hexadecimal digits.
 */
#include "LineSafeText.h"

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

} // namespace

std::string ToLineSafe(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // LF becomes "\0A" and the backslash "\5C", so every backslash in the output starts an escape
    // and the text reads back exactly.
    if (byte < 0x20 || byte >= 0x7F || c == '\\') {
      text += '\\';
      text += HexDigits[byte >> 4];
      text += HexDigits[byte & 0x0F];
    } else {
      text += c;
    }
  }
  return text;
}

std::string FromLineSafe(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the "\". Lower-case digits are accepted as well, while "\5" at
    // the end or "\zz" stays as written.
    if (text[i] == '\\' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}
