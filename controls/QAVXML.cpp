/*
 * Keeps an XML file as a list of text lines and finds elements and single-line values by plain
 * text search for "<name>" and "</name>". LoadFromFile splits the file into lines and remembers a
 * UTF-8 byte order mark; Text and SaveToFile join the lines back with CRLF. Values are written
 * through EncodeText, which turns markup characters and non-ASCII into numeric references. They
 * are read back through DecodeText, which undoes that.
 */
#include "QAVXML.h"

#include <cstdint>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Its only caller passes values that IsCharacter accepted, so the four-byte branch never sees more
// than U+10FFFF.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsCharacter(std::uint64_t code) {
  // Zero, the surrogate range and anything past U+10FFFF are not characters, so they are never
  // decoded from a sequence or a reference.
  return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

// The next character of UTF-8 text and its length in bytes; a byte that starts no valid
// sequence is taken as the Latin-1 character of its value.
char32_t NextCharacter(std::string_view text, size_t at, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  length = 1;
  size_t extra = 0;
  char32_t code = lead;
  // Lead bytes C0 and C1 are left out because they only start overlong forms; F5 and above would
  // go past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    code = lead & 0x07;
  }
  // The whole sequence must fit inside the text; a cut-off one falls back to its lead byte.
  if (extra == 0 || at + extra >= text.size())
    return lead;
  for (size_t i = 1; i <= extra; ++i) {
    if ((byte(i) & 0xC0) != 0x80)
      return lead;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms are refused here as well: E0 80 80 decodes to 0, which is below 0x800.
  const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
  if (code < minimum || !IsCharacter(code))
    return lead;
  length = extra + 1;
  return code;
}

bool NeedsReference(char32_t code) {
  // Besides the markup characters, control characters, DEL and everything from 160 up become
  // references.
  return code == '"' || code == '&' || code == '<' || code == '>' || code < 0x20 || code == 0x7F ||
         code >= 160;
}

} // namespace

FileReadResult TQAVXML::LoadFromFile(const std::string& path) {
  fLines.clear();
  fByteOrderMark = false;
  std::string content;
  const FileReadResult result = ReadWholeFile(path, content);
  std::string_view text = content;
  // The mark is kept out of the lines, and Text writes it back.
  if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
    fByteOrderMark = true;
    text.remove_prefix(ByteOrderMark.size());
  }
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A text without a final newline still yields its last line, and a trailing newline adds no
    // empty line, so "a\r\nb\r\n" gives "a" and "b".
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    fLines.emplace_back(line);
  }
  return result;
}

std::string TQAVXML::Text() const {
  std::string text(fByteOrderMark ? ByteOrderMark : "");
  for (const std::string& line : fLines) {
    text += line;
    // Every line, the last included, ends with CRLF, whatever the loaded file used.
    text += "\r\n";
  }
  return text;
}

bool TQAVXML::SaveToFile(const std::string& path) const {
  return WriteFileAtomically(path, Text(), FilePrivacy::AsBefore);
}

std::string TQAVXML::StartTag(std::string_view name) {
  std::string tag("<");
  tag.append(name).append(">");
  return tag;
}

std::string TQAVXML::EndTag(std::string_view name) {
  std::string tag("</");
  tag.append(name).append(">");
  return tag;
}

std::string TQAVXML::ValueLine(int level, std::string_view name, std::string_view value) {
  // Each level adds three spaces, so level 3 gives nine.
  return std::string(static_cast<size_t>(3 * level), ' ') + StartTag(name) + EncodeText(value) +
         EndTag(name);
}

TQAVXML::TElementLines TQAVXML::FindElement(std::string_view name, int fromLine) const {
  const std::string start = StartTag(name);
  const std::string end = EndTag(name);
  TElementLines element;
  const int count = static_cast<int>(fLines.size());
  // The first line at or after fromLine that holds the start tag is taken. If its end tag follows
  // on the same line, the element is that one line.
  for (int i = std::max(fromLine, 0); i < count && element.Start < 0; ++i) {
    const size_t at = fLines[static_cast<size_t>(i)].find(start);
    if (at == std::string::npos)
      continue;
    element.Start = i;
    if (fLines[static_cast<size_t>(i)].find(end, at + start.size()) != std::string::npos)
      element.End = i;
  }
  // Otherwise the first later line that holds the end tag closes the element; End stays unset when
  // no such line exists.
  for (int i = element.Start + 1; element.Start >= 0 && element.End < 0 && i < count; ++i)
    if (fLines[static_cast<size_t>(i)].find(end) != std::string::npos)
      element.End = i;
  return element;
}

std::string TQAVXML::ReadValue(std::string_view name, int firstLine, int lastLine) const {
  const std::string start = StartTag(name);
  const std::string end = EndTag(name);
  lastLine = std::min(lastLine, static_cast<int>(fLines.size()) - 1);
  int startLine = -1;
  int endLine = -1;
  // The first start-tag line and the first end-tag line in the range are looked for separately. A
  // value is read only when both are the same line.
  for (int i = std::max(firstLine, 0); i <= lastLine && (startLine < 0 || endLine < 0); ++i) {
    const std::string& line = fLines[static_cast<size_t>(i)];
    if (startLine < 0 && line.find(start) != std::string::npos)
      startLine = i;
    if (endLine < 0 && line.find(end) != std::string::npos)
      endLine = i;
  }
  if (startLine < 0 || startLine != endLine)
    return {};
  const std::string& line = fLines[static_cast<size_t>(startLine)];
  const size_t from = line.find(start) + start.size();
  const size_t to = line.find(end);
  // An end tag that comes before the start tag on the line gives an empty value.
  if (to < from)
    return {};
  return DecodeText(std::string_view(line).substr(from, to - from));
}

std::string TQAVXML::EncodeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t length = 1;
    const char32_t code = NextCharacter(text, at, length);
    // A stray byte (length 1, code 128 and up) is written as a reference too, so the file
    // holds only ASCII and reads back the same in any encoding.
    if (NeedsReference(code) || (length == 1 && code >= 0x80))
      out += "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";";
    else
      out.append(text, at, length);
    at += length;
  }
  return out;
}

std::string TQAVXML::DecodeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    // Only decimal numeric references are decoded; named ones such as "&amp;" are copied as they
    // stand.
    if (text.compare(at, 2, "&#") != 0) {
      out += text[at++];
      continue;
    }
    size_t digitsEnd = at + 2;
    std::uint64_t code = 0;
    while (digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9') {
      // Clamping prevents overflow on a very long run of digits, and the clamped value then fails
      // IsCharacter.
      code = std::min<std::uint64_t>(code * 10 + static_cast<unsigned>(text[digitsEnd] - '0'),
                                     0xFFFFFFFF);
      ++digitsEnd;
    }
    if (digitsEnd == at + 2 || digitsEnd >= text.size() || text[digitsEnd] != ';') {
      at += 2;
      continue;
    }
    // A reference to a non-character is consumed and dropped. "&#233;" gives the two bytes C3 A9.
    if (IsCharacter(code))
      AppendUtf8(out, static_cast<char32_t>(code));
    at = digitsEnd + 1;
  }
  return out;
}
