#pragma once

#include "WholeFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// An INI file held in memory as its lines, so that everything the program does not know
// (other sections, other names, comments, lines it cannot make sense of) is written back as it
// was read. Section and value names compare without regard to letter case, the first match
// wins. A value is the text after the first "=" exactly as it stands; lines end with CR LF
// when written.
class TIniFileBuffer {
public:
  explicit TIniFileBuffer(std::string fileName);

  // Reads the file; a missing file gives an empty buffer. When a file exists but cannot be
  // read the buffer stays empty and Save refuses to replace that file.
  FileReadResult Load();
  const std::string& FileName() const { return fileName_; }

  std::optional<std::string> Value(std::string_view section, std::string_view ident) const;
  // A line break or zero character, which a line cannot hold, is written as a blank.
  void SetValue(std::string_view section, std::string_view ident, std::string_view value);
  void DeleteValue(std::string_view section, std::string_view ident);

  // The file's content as it would be written.
  std::string Text() const;
  // Replaces the file atomically, readable by its owner only (it may hold a password).
  bool Save() const;

private:
  struct Section {
    std::string name;               // empty for the lines before the first section header
    std::vector<std::string> lines; // the header line first, when there is one
    std::unordered_map<std::string, size_t> index; // lower-case name -> its line
  };

  void Parse(std::string_view text);
  static void Reindex(Section& section);
  const Section* Find(std::string_view section) const;
  Section& FindOrAdd(std::string_view section);

  std::string fileName_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> sectionIndex_;
  bool unreadable_ = false;
};
