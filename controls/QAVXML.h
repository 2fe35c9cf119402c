#pragma once

#include "WholeFile.h"

#include <string>
#include <string_view>
#include <vector>

// A small line-oriented XML store: the lines of a file, searched for tags as plain text,
// case-sensitively. It understands exactly what the holiday file needs: an element whose start
// and end tags each sit on a line, and a value whose start tag, text and end tag share one line.
// Every line it does not touch is written back as it was read.
class TQAVXML {
public:
  // The lines of one element; -1 where a tag was not found.
  struct TElementLines {
    int Start = -1;
    int End = -1;
    bool Found() const { return Start >= 0 && End >= Start; }
  };

  // Reads the file's lines (a UTF-8 byte-order mark is kept aside and written back).
  // Unless the file is read, the store is left empty.
  FileReadResult LoadFromFile(const std::string& path);
  // The whole text, each line ended by CR LF.
  std::string Text() const;
  // Replaces the file atomically, keeping its permissions.
  bool SaveToFile(const std::string& path) const;

  std::vector<std::string>& Lines() { return fLines; }
  const std::vector<std::string>& Lines() const { return fLines; }

  // From line `fromLine` on: the first line holding the start tag, and the first line at or
  // after it holding the end tag (on the start line, after the start tag).
  TElementLines FindElement(std::string_view name, int fromLine) const;
  // The decoded text between the tags of `name` within the lines [firstLine, lastLine]. The
  // first line holding the start tag must be the first holding the end tag, with the start tag
  // first; otherwise the value is empty.
  std::string ReadValue(std::string_view name, int firstLine, int lastLine) const;

  static std::string StartTag(std::string_view name);
  static std::string EndTag(std::string_view name);
  // A line indented three blanks per level holding the start tag, the escaped value and the end
  // tag.
  static std::string ValueLine(int level, std::string_view name, std::string_view value);

  // Writes the double quote, ampersand, less-than and greater-than signs, the control
  // characters and every character from code 160 up as "&#" code ";". The text is UTF-8; a
  // byte that is not part of a UTF-8 character counts as the Latin-1 character of that code.
  static std::string EncodeText(std::string_view text);
  // Replaces each "&#" digits ";" by the character of that code (UTF-8), left to right in one
  // pass; an "&#" that starts no such reference is dropped, and so is a reference to a code
  // that is no character.
  static std::string DecodeText(std::string_view text);

private:
  std::vector<std::string> fLines;
  bool fByteOrderMark = false;
};
