/*
 * Keeps named text values in one section of an INI file and converts typed settings to and from
 * that text. The storage type picks the file and section name. The registry type uses a per-user
 * file and joins the expanded path and section. The INI types use the expanded file and section.
 * Storage opens on the first read or write through EnsureOpen. The unbuffered types reload the
 * file before each access and save it after each change. The buffered type keeps one
 * TIniFileBuffer in memory, which UpdateFile, DropBuffer and the destructor write back. Registered
 * links are asked to load or save their own settings.
 */
#include "QAVStoreCtrl.h"

#include "CustomColors.h"
#include "DateParsing.h"
#include "DateTimeFormat.h"
#include "Errors.h"
#include "FolderMacros.h"
#include "FormatSettings.h"
#include "TimeParsing.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <sys/stat.h>

namespace {

// Only spaces and tabs count as blanks; other whitespace such as a newline stays and then makes a
// number unreadable.
constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos)
    return {};
  // When a non-blank exists, find_last_not_of cannot return npos, so the length is at least 1.
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

void RemoveAll(std::string& text, const std::string& part) {
  if (part.empty())
    return;
  // The search resumes at the erase position, because erasing shifted the rest of the text left;
  // with "," this turns "1,234,567" into "1234567".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

// Turns "0x1F" and "$1F" into 31, removes the locale's thousands separators, and allows one sign;
// empty text, a second sign, stray characters or an out-of-range value give nullopt.
std::optional<int> ParseInteger(std::string text) {
  // The size check leaves a bare "0x" as it is, so it later fails as decimal text.
  if (text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text.replace(0, 2, "$");
  RemoveAll(text, CurrentFormatSettings().ThousandSeparator);
  std::string_view digits = Trim(text);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
    digits.remove_prefix(1);
  int base = 10;
  if (!digits.empty() && digits.front() == '$') {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.front() == '-' || digits.front() == '+')
    return std::nullopt;
  // Parsing into 64 bits lets a value just past the int range reach the limit check instead of
  // failing inside from_chars.
  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  // A negative number may reach 2147483648, one more than INT_MAX; converting INT_MIN to 64 bits
  // before negating it keeps the negation from overflowing.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  if (magnitude > static_cast<std::uint64_t>(limit))
    return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  // The negation happens in 64 bits, so a magnitude of 2147483648 becomes exactly INT_MIN.
  return static_cast<int>(negative ? -value : value);
}

// Accepts only the locale decimal separator. With "," as the separator, "1.5" is refused and "1,5"
// becomes "1.5" before from_chars, which understands only a point.
std::optional<double> ParseFloat(std::string text) {
  const std::string& separator = CurrentFormatSettings().DecimalSeparator;
  if (separator != ".") {
    if (text.find('.') != std::string::npos)
      return std::nullopt;
    if (!separator.empty()) {
      std::string withPoint;
      size_t from = 0;
      // Copies each piece before a separator and then a point in its place, so a separator of
      // several characters also becomes one "."
      for (size_t at = text.find(separator); at != std::string::npos;
           at = text.find(separator, from)) {
        withPoint.append(text, from, at - from).append(".");
        from = at + separator.size();
      }
      text = withPoint.append(text, from);
    }
  }
  std::string_view number = Trim(text);
  // from_chars refuses a leading "+", so one is removed here; a second "+" still fails.
  if (!number.empty() && number.front() == '+')
    number.remove_prefix(1);
  if (number.empty() || number.front() == '+')
    return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars accepts "inf" and "nan", so isfinite is what sends those texts to the default.
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// For 3 decimals, 2.5 gives "2.500", then "2.5"; 2.0 gives "2.", then "2". Zero decimals give no
// point, so "100" keeps its zeros.
std::string FloatText(int decimals, double value) {
  decimals = std::clamp(decimals, 0, 18);
  // 400 characters hold the largest double in fixed notation (309 digits) plus 18 decimals, a sign
  // and the point.
  std::string text(400, '\0');
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::fixed, decimals);
  // If to_chars fails, the text becomes empty.
  text.resize(error == std::errc() ? static_cast<size_t>(end - text.data()) : 0);
  const size_t point = text.find('.');
  if (decimals > 0 && point != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
      text.pop_back();
  }
  if (const size_t at = text.find('.'); at != std::string::npos)
    text.replace(at, 1, CurrentFormatSettings().DecimalSeparator);
  return text;
}

std::string CustomColourName(size_t index) { return "CustomColour " + std::to_string(index); }

} // namespace

TQAVStoreCtrl::TQAVStoreCtrl() = default;

// Writes a buffered file back; for other types UpdateFile writes nothing.
TQAVStoreCtrl::~TQAVStoreCtrl() { UpdateFile(); }

void TQAVStoreCtrl::SetRegIniType(TQAVRegIniType value) {
  if (value == fRegIniType)
    return;
  // The buffer is saved while the type is still buffered, because UpdateFile checks the current
  // type.
  DropBuffer();
  fRegIniType = value;
}

void TQAVStoreCtrl::SetRegPath(const std::string& value) {
  if (value == fRegPath)
    return;
  fRegPath = value;
  // Only the section name changes; an open file stays open.
  RefreshSection();
}

void TQAVStoreCtrl::SetRegSection(const std::string& value) {
  if (value == fRegSection)
    return;
  fRegSection = value;
  RefreshSection();
}

void TQAVStoreCtrl::SetIniFile(const std::string& value) {
  if (value == fIniFile)
    return;
  // A buffer read from the old file goes back there; the next access opens the new file.
  DropBuffer();
  fIniFile = value;
}

void TQAVStoreCtrl::SetIniSection(const std::string& value) {
  if (value == fIniSection)
    return;
  fIniSection = value;
  RefreshSection();
}

// For example, path "\Software\X" and section "Defaults" give "\Software\X\Defaults". With
// eriNeither the name is left as it was.
void TQAVStoreCtrl::RefreshSection() {
  if (fRegIniType == TQAVRegIniType::eriRegistry)
    fSection = ExpandRegPath() + "\\" + ExpandRegSection();
  else if (fRegIniType != TQAVRegIniType::eriNeither)
    fSection = ExpandIniSection();
}

void TQAVStoreCtrl::DropBuffer() {
  UpdateFile();
  // Freeing the buffer and clearing fOpened make the next access open the file afresh.
  fIni.reset();
  fOpened = false;
}

void TQAVStoreCtrl::OpenStorage() {
  // For the buffered type, CloseStorage keeps fIni. The nullptr check below then keeps unsaved
  // in-memory changes instead of reloading them from disk.
  CloseStorage();
  switch (fRegIniType) {
  case TQAVRegIniType::eriNeither:
    return;
  case TQAVRegIniType::eriRegistry: {
    const std::string file = RegistryFile();
    // On any early return fOpened stays false, so every later read or write tries to open again.
    if (fRegPath.empty() || fRegSection.empty() || file.empty())
      return;
    MakeFolders(file.substr(0, file.rfind('/')));
    // The registry file is not loaded here, because ReadValue, WriteValue and DeleteKey load it
    // before each access.
    fIni = std::make_unique<TIniFileBuffer>(file);
    break;
  }
  case TQAVRegIniType::eriIniFile:
  case TQAVRegIniType::eriBufferedIniFile: {
    const std::string file = ExpandIniFile();
    if (file.empty() || fIniSection.empty())
      return;
    if (fIni == nullptr) {
      // The file's own folder, one level, as the data folder is made.
      const size_t slash = file.rfind('/');
      if (slash != std::string::npos && slash > 0)
        ::mkdir(file.substr(0, slash).c_str(), 0700);
      fIni = std::make_unique<TIniFileBuffer>(file);
      fIni->Load();
    }
    break;
  }
  }
  // Recomputed at each opening, because SetRegIniType does not update the section name.
  RefreshSection();
  fOpened = true;
}

void TQAVStoreCtrl::CloseStorage() {
  fOpened = false;
  // A buffered file stays in memory unsaved; only UpdateFile, DropBuffer or the destructor write
  // it.
  if (fRegIniType != TQAVRegIniType::eriBufferedIniFile)
    fIni.reset();
}

bool TQAVStoreCtrl::EnsureOpen() {
  if (!fOpened)
    OpenStorage();
  return fOpened;
}

std::optional<std::string> TQAVStoreCtrl::ReadValue(const std::string& ident) {
  if (!EnsureOpen())
    return std::nullopt;
  if (fRegIniType != TQAVRegIniType::eriBufferedIniFile)
    fIni->Load();
  return fIni->Value(fSection, ident);
}

void TQAVStoreCtrl::WriteValue(const std::string& ident, const std::string& value) {
  if (!EnsureOpen())
    return;
  if (fRegIniType == TQAVRegIniType::eriBufferedIniFile) {
    fIni->SetValue(fSection, ident, value);
    return;
  }
  // Load, change, then save, so values that others changed on disk since the last access are kept.
  fIni->Load();
  fIni->SetValue(fSection, ident, value);
  fIni->Save();
}

std::string TQAVStoreCtrl::ReadString(const std::string& ident, const std::string& defaultValue) {
  if (fRegIniType == TQAVRegIniType::eriNeither)
    return {};
  return ReadValue(ident).value_or(defaultValue);
}

void TQAVStoreCtrl::WriteString(const std::string& ident, const std::string& value) {
  WriteValue(ident, value);
}

int TQAVStoreCtrl::ReadInteger(const std::string& ident, int defaultValue) {
  const std::optional<std::string> text = ReadValue(ident);
  // "$FF" gives 255; "12abc" or a missing value gives the default.
  return text ? ParseInteger(*text).value_or(defaultValue) : defaultValue;
}

void TQAVStoreCtrl::WriteInteger(const std::string& ident, int value) {
  WriteValue(ident, std::to_string(value));
}

bool TQAVStoreCtrl::ReadBoolean(const std::string& ident, bool defaultValue) {
  if (fRegIniType == TQAVRegIniType::eriNeither)
    return false;
  // The default goes in as 1 or 0, so unreadable text keeps it; "2" or "-1" reads as true.
  return ReadInteger(ident, defaultValue ? 1 : 0) != 0;
}

void TQAVStoreCtrl::WriteBoolean(const std::string& ident, bool value) {
  WriteValue(ident, value ? "1" : "0");
}

TColor TQAVStoreCtrl::ReadColor(const std::string& ident, TColor defaultValue) {
  // System colours are negative, so they are stored as negative decimals such as -16777192.
  return ReadInteger(ident, defaultValue);
}

void TQAVStoreCtrl::WriteColor(const std::string& ident, TColor value) {
  WriteInteger(ident, value);
}

double TQAVStoreCtrl::ReadFloat(const std::string& ident, double defaultValue) {
  const std::optional<std::string> text = ReadValue(ident);
  return text ? ParseFloat(*text).value_or(defaultValue) : defaultValue;
}

void TQAVStoreCtrl::WriteFloat(const std::string& ident, int decimals, double value) {
  WriteValue(ident, FloatText(decimals, value));
}

TDateTime TQAVStoreCtrl::ReadDate(const std::string& ident, TDateTime defaultValue) {
  return ReadDate(ident, CurrentFormatSettings().ShortDateFormat, defaultValue);
}

TDateTime TQAVStoreCtrl::ReadDate(const std::string& ident, const std::string& dateFormat,
                                  TDateTime defaultValue) {
  const std::optional<std::string> text = ReadValue(ident);
  if (!text)
    return defaultValue;
  // A stored text that is no date must not stop the program; it reads as the default.
  try {
    return StrToDateFmtDef(*text, dateFormat, defaultValue);
  } catch (const EConvertError&) {
    return defaultValue;
  }
}

void TQAVStoreCtrl::WriteDate(const std::string& ident, TDateTime value) {
  WriteDate(ident, CurrentFormatSettings().ShortDateFormat, value);
}

void TQAVStoreCtrl::WriteDate(const std::string& ident, const std::string& dateFormat,
                              TDateTime value) {
  WriteValue(ident, FormatDateTime(dateFormat, value));
}

TDateTime TQAVStoreCtrl::ReadTime(const std::string& ident, TDateTime defaultValue) {
  const std::optional<std::string> text = ReadValue(ident);
  if (!text)
    return defaultValue;
  try {
    return StrToTimeFlexDef(*text, false, defaultValue);
  } catch (const EConvertError&) {
    return defaultValue;
  }
}

void TQAVStoreCtrl::WriteTime(const std::string& ident, TDateTime value) {
  WriteTime(ident, CurrentFormatSettings().LongTimeFormat, value);
}

void TQAVStoreCtrl::WriteTime(const std::string& ident, const std::string& timeFormat,
                              TDateTime value) {
  WriteValue(ident, FormatDateTime(timeFormat, value));
}

// Empty entries are skipped, so the entries move up: if only "CustomColour 3" holds text, it
// becomes element 0.
void TQAVStoreCtrl::ReadCustomColors() {
  std::vector<std::string>& colors = QAVCustomColors();
  colors.clear();
  for (size_t i = 0; i < 16; ++i)
    if (std::string color = ReadString(CustomColourName(i), ""); !color.empty())
      colors.push_back(std::move(color));
}

void TQAVStoreCtrl::WriteCustomColors() {
  const std::vector<std::string>& colors = QAVCustomColors();
  // Only the current entries are written; stored entries with higher indexes stay as they were.
  for (size_t i = 0; i < colors.size() && i < 16; ++i)
    WriteString(CustomColourName(i), colors[i]);
}

void TQAVStoreCtrl::DeleteKey(const std::string& ident) {
  if (!EnsureOpen())
    return;
  if (fRegIniType == TQAVRegIniType::eriBufferedIniFile) {
    fIni->DeleteValue(fSection, ident);
    return;
  }
  fIni->Load();
  fIni->DeleteValue(fSection, ident);
  fIni->Save();
}

// Files and registry paths expand folder macros; sections expand only the user macro.
std::string TQAVStoreCtrl::ExpandIniFile() const { return ExpandPathMacros(fIniFile); }
std::string TQAVStoreCtrl::ExpandIniSection() const { return ExpandUserMacro(fIniSection); }
std::string TQAVStoreCtrl::ExpandRegPath() const { return ExpandPathMacros(fRegPath); }
std::string TQAVStoreCtrl::ExpandRegSection() const { return ExpandUserMacro(fRegSection); }

void TQAVStoreCtrl::AddToNotifyList(TQAVStoreLink* link) {
  // Null and duplicate links are ignored, so each link is notified once per call; the store holds
  // plain pointers and never deletes them.
  if (link != nullptr &&
      std::find(fNotifyList.begin(), fNotifyList.end(), link) == fNotifyList.end())
    fNotifyList.push_back(link);
}

void TQAVStoreCtrl::RemoveFromNotifyList(TQAVStoreLink* link) {
  // Removing a link that was never added changes nothing.
  fNotifyList.erase(std::remove(fNotifyList.begin(), fNotifyList.end(), link), fNotifyList.end());
}

void TQAVStoreCtrl::LoadFromStore() {
  for (TQAVStoreLink* link : fNotifyList)
    link->LoadFromStore(*this);
}

void TQAVStoreCtrl::SaveToStore() {
  for (TQAVStoreLink* link : fNotifyList)
    link->SaveToStore(*this);
}

bool TQAVStoreCtrl::UpdateFile() {
  // False for any type but the buffered one, when there is no buffer, or when Save reports
  // failure.
  return fRegIniType == TQAVRegIniType::eriBufferedIniFile && fIni != nullptr && fIni->Save();
}

std::string TQAVStoreCtrl::RegistryFile() {
  const std::string folder = SpecialFolderPath(TQAVSpecialFolder::AppData);
  // The special folder path ends with "/", so the name is appended without a separator; an empty
  // folder makes OpenStorage refuse the registry type.
  return folder.empty() ? std::string() : folder + "qavkit/registry.ini";
}
