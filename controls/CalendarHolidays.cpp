/*
 * Keeps a calendar component's special days in memory and ties them to a holiday file. Setters
 * that change a date or append a record clear fSorted, and the lookup sorts before it searches.
 * Loading replaces the list and sorts it; saving merges the list into the existing XML file.
 */
#include "CalendarHolidays.h"

#include "HolidayFile.h"
#include "QAVXML.h"
#include "WholeFile.h"

namespace {

constexpr const char* DefaultFileText = "%Default%";

bool IsDefaultFileText(const std::string& text) {
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - ('a' - 'A'));
  // Compares after ASCII upper-casing only, so "%default%" and "%DeFault%" both match.
  return upper == "%DEFAULT%";
}

} // namespace

void TQAVSpecialDays::SetSpecialFile(const std::string& value) {
  const std::string stored = IsDefaultFileText(value) ? DefaultFileText : value;
  // Because unchanged text returns here, setting the same file again does not reload it.
  if (stored == fSpecialFile)
    return;
  fSpecialFile = stored;
  // Choosing any other file clears the default flag; choosing "%Default%" directly leaves the flag
  // as it was.
  if (stored != DefaultFileText)
    fSpecialFileDefault = false;
  if (stored.empty()) {
    fList.clear();
    // An empty list counts as sorted.
    fSorted = true;
  } else {
    LoadSpecialDays();
  }
}

void TQAVSpecialDays::SetSpecialFile_Default(bool value) {
  if (value) {
    fSpecialFileDefault = true;
    SetSpecialFile(DefaultFileText);
  } else if (fSpecialFile != DefaultFileText) {
    fSpecialFileDefault = false;
  }
}

void TQAVSpecialDays::SetSpecialDays(const TQAVHolidayList& list) {
  fList = list;
  SortSpecialDays();
}

void TQAVSpecialDays::AddSpecialDay(const TQAVHolidayRec& rec) {
  fList.push_back(rec);
  fSorted = false;
}

void TQAVSpecialDays::DelSpecialDay(int index) {
  // Deleting only flags the record, so indexes stay stable and UnDelSpecialDay can restore it.
  // HolidayOn skips flagged records.
  if (Valid(index))
    fList[static_cast<size_t>(index)].Deleted = true;
}

void TQAVSpecialDays::UnDelSpecialDay(int index) {
  if (Valid(index))
    fList[static_cast<size_t>(index)].Deleted = false;
}

void TQAVSpecialDays::SortSpecialDays() {
  SortHolidays(fList);
  fSorted = true;
}

bool TQAVSpecialDays::DateInSpecialDays(TDateTime date) {
  bool nonWorking = false;
  return DatePosInSpecialsDays(date, nonWorking) >= 0;
}

int TQAVSpecialDays::DatePosInSpecialsDays(TDateTime date, bool& nonWorking) {
  if (!fSorted)
    SortSpecialDays();
  return FindHoliday(fList, date, nonWorking);
}

void TQAVSpecialDays::SetSpecialDayDate(int index, TDateTime date) {
  if (!Valid(index))
    return;
  fList[static_cast<size_t>(index)].HolDate = date;
  fSorted = false;
}

TDateTime TQAVSpecialDays::GetSpecialDayDate(int index) const {
  return Valid(index) ? fList[static_cast<size_t>(index)].HolDate : 0;
}

void TQAVSpecialDays::SetSpecialDayDesc(int index, const std::string& desc) {
  if (Valid(index))
    fList[static_cast<size_t>(index)].Desc = desc;
}

std::string TQAVSpecialDays::GetSpecialDayDesc(int index) const {
  return Valid(index) ? fList[static_cast<size_t>(index)].Desc : std::string();
}

void TQAVSpecialDays::SetSpecialDayNonWork(int index, bool nonWorking) {
  if (Valid(index))
    fList[static_cast<size_t>(index)].NonWorkingDay = nonWorking;
}

bool TQAVSpecialDays::GetSpecialDayNonWork(int index) const {
  return Valid(index) && fList[static_cast<size_t>(index)].NonWorkingDay;
}

bool TQAVSpecialDays::GetSpecialDayDeleted(int index) const {
  return Valid(index) && fList[static_cast<size_t>(index)].Deleted;
}

bool TQAVSpecialDays::LoadSpecialDays() {
  if (fSpecialFile.empty())
    return false;
  TQAVXML xml;
  if (xml.LoadFromFile(ResolveHolidayFileName(fSpecialFile)) != FileReadResult::Read)
    return false;
  fList = ReadHolidays(xml);
  SortSpecialDays();
  return true;
}

bool TQAVSpecialDays::SaveSpecialDays() const {
  if (fSpecialFile.empty())
    return false;
  const std::string file = ResolveHolidayFileName(fSpecialFile);
  if (file.empty())
    return false;
  if (fSpecialFile == DefaultFileText)
    MakeFolders(file.substr(0, file.rfind('/')));
  TQAVXML xml;
  // A file that does not yet exist passes this test and is written fresh.
  if (xml.LoadFromFile(file) == FileReadResult::Unreadable)
    return false;
  WriteHolidays(xml, fList);
  return xml.SaveToFile(file);
}
