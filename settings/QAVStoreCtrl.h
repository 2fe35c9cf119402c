#pragma once

#include "IniFileBuffer.h"
#include "TColor.h"
#include "TDateTime.h"

#include <memory>
#include <string>
#include <vector>

// Where the settings store keeps its values.
enum class TQAVRegIniType {
  eriNeither,        // nothing is stored
  eriRegistry,       // a per-user settings file standing in for the registry (see RegistryFile)
  eriIniFile,        // each read and write goes straight to the INI file
  eriBufferedIniFile // the whole INI file is held in memory and written back in one piece
};

class TQAVStoreCtrl;

// A component that keeps its own settings in the store (the entry controls' TQAVUICtrl).
class TQAVStoreLink {
public:
  virtual ~TQAVStoreLink() = default;
  virtual void LoadFromStore(TQAVStoreCtrl& store) = 0;
  virtual void SaveToStore(TQAVStoreCtrl& store) = 0;
};

// Named values in one section of an INI file (or of the registry stand-in). Opened lazily by
// the first read or write; a buffered file is read once and written back by UpdateFile and
// when the store is destroyed.
class TQAVStoreCtrl {
public:
  TQAVStoreCtrl();
  ~TQAVStoreCtrl();
  TQAVStoreCtrl(const TQAVStoreCtrl&) = delete;
  TQAVStoreCtrl& operator=(const TQAVStoreCtrl&) = delete;

  TQAVRegIniType RegIniType() const { return fRegIniType; }
  void SetRegIniType(TQAVRegIniType value);
  const std::string& RegPath() const { return fRegPath; }
  void SetRegPath(const std::string& value);
  const std::string& RegSection() const { return fRegSection; }
  void SetRegSection(const std::string& value);
  const std::string& IniFile() const { return fIniFile; }
  void SetIniFile(const std::string& value);
  const std::string& IniSection() const { return fIniSection; }
  void SetIniSection(const std::string& value);
  std::string Version() const { return "6.0.2"; }

  void OpenStorage();
  void CloseStorage();

  std::string ReadString(const std::string& ident, const std::string& defaultValue);
  void WriteString(const std::string& ident, const std::string& value);
  // Decimal, "0x1F" or "$1F"; locale thousands separators and surrounding blanks are ignored;
  // anything else, or a number outside the signed 32-bit range, gives the default.
  int ReadInteger(const std::string& ident, int defaultValue);
  void WriteInteger(const std::string& ident, int value);
  // Any integer but 0 is true; stored as "1" or "0".
  bool ReadBoolean(const std::string& ident, bool defaultValue);
  bool ReadBool(const std::string& ident, bool defaultValue) {
    return ReadBoolean(ident, defaultValue);
  }
  void WriteBoolean(const std::string& ident, bool value);
  void WriteBool(const std::string& ident, bool value) { WriteBoolean(ident, value); }
  TColor ReadColor(const std::string& ident, TColor defaultValue);
  void WriteColor(const std::string& ident, TColor value);
  // With the locale decimal separator; unreadable text or a number beyond the double range
  // gives the default.
  double ReadFloat(const std::string& ident, double defaultValue);
  // Fixed notation with `decimals` places; with places, trailing zeros and then a trailing
  // separator are removed.
  void WriteFloat(const std::string& ident, int decimals, double value);
  // Read with the core's tolerant date parser, in the order of `dateFormat` when one is given
  // (else the locale's short date format); empty or unreadable text gives the default.
  TDateTime ReadDate(const std::string& ident, TDateTime defaultValue);
  TDateTime ReadDate(const std::string& ident, const std::string& dateFormat,
                     TDateTime defaultValue);
  // The date in the locale's short date format, or in `dateFormat`.
  void WriteDate(const std::string& ident, TDateTime value);
  void WriteDate(const std::string& ident, const std::string& dateFormat, TDateTime value);
  // Read with the core's tolerant time parser; empty or unreadable text gives the default.
  TDateTime ReadTime(const std::string& ident, TDateTime defaultValue);
  // The time of day in the locale's long time format, or in `timeFormat`.
  void WriteTime(const std::string& ident, TDateTime value);
  void WriteTime(const std::string& ident, const std::string& timeFormat, TDateTime value);
  // The library-wide custom colours (QAVCustomColors) as "CustomColour 0".."CustomColour 15".
  void ReadCustomColors();
  void WriteCustomColors();
  void DeleteKey(const std::string& ident);

  std::string ExpandIniFile() const;
  std::string ExpandIniSection() const;
  std::string ExpandRegPath() const;
  std::string ExpandRegSection() const;

  void AddToNotifyList(TQAVStoreLink* link);
  void RemoveFromNotifyList(TQAVStoreLink* link);
  void LoadFromStore();
  void SaveToStore();

  // Writes a buffered INI file to disk now. False when nothing could be written (no buffered
  // file, a file that could not be read at opening, or a failed write).
  bool UpdateFile();

  // The file that stands in for the registry: $XDG_CONFIG_HOME/qavkit/registry.ini, one
  // section per key, named by the key path below HKEY_CURRENT_USER ("\Software\Norhollow
  // Works\Defaults").
  static std::string RegistryFile();

private:
  bool EnsureOpen();
  std::optional<std::string> ReadValue(const std::string& ident);
  void WriteValue(const std::string& ident, const std::string& value);
  void RefreshSection();
  void DropBuffer();

  TQAVRegIniType fRegIniType = TQAVRegIniType::eriNeither;
  std::string fRegPath = "\\Software\\Norhollow Works";
  std::string fRegSection = "Defaults";
  std::string fIniFile = "%AppDir%\\qavkit.ini";
  std::string fIniSection = "Defaults";

  std::string fSection;                 // the expanded section name in use
  std::unique_ptr<TIniFileBuffer> fIni; // the open INI file, or the registry stand-in
  bool fOpened = false;
  std::vector<TQAVStoreLink*> fNotifyList;
};
