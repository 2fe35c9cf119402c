#pragma once

#include "HolidayList.h"

#include <string>

// The special days of a calendar component and the holiday file they are kept in. Lookups
// need the list sorted by date; the list remembers whether it is. An index outside the list
// makes a getter return empty, 0 or False and a setter do nothing.
class TQAVSpecialDays {
public:
  // The holiday file: empty for none, "%Default%" for the library's default file, or a path
  // that may begin with a folder macro. Setting a different text stores it ("%Default%" in any
  // letter case is stored as "%Default%"; any other text switches SpecialFile_Default off),
  // then loads the file, or empties the list when the text is empty.
  const std::string& SpecialFile() const { return fSpecialFile; }
  void SetSpecialFile(const std::string& value);
  // On sets SpecialFile to "%Default%"; it cannot be switched off while that is the file.
  bool SpecialFile_Default() const { return fSpecialFileDefault; }
  void SetSpecialFile_Default(bool value);
  // Reload the file before every opening of the calendar window.
  bool RefreshSpecial() const { return fRefreshSpecial; }
  void SetRefreshSpecial(bool value) { fRefreshSpecial = value; }

  const TQAVHolidayList& SpecialDays() const { return fList; }
  // Copies the list in, then sorts it.
  void SetSpecialDays(const TQAVHolidayList& list);
  int Count() const { return static_cast<int>(fList.size()); }

  void AddSpecialDay(const TQAVHolidayRec& rec);
  void DelSpecialDay(int index);
  void UnDelSpecialDay(int index);
  void SortSpecialDays();
  bool DateInSpecialDays(TDateTime date);
  // The index of a special day on the date, or -1; `nonWorking` receives its flag.
  int DatePosInSpecialsDays(TDateTime date, bool& nonWorking);

  void SetSpecialDayDate(int index, TDateTime date);
  TDateTime GetSpecialDayDate(int index) const;
  void SetSpecialDayDesc(int index, const std::string& desc);
  std::string GetSpecialDayDesc(int index) const;
  void SetSpecialDayNonWork(int index, bool nonWorking);
  bool GetSpecialDayNonWork(int index) const;
  bool GetSpecialDayDeleted(int index) const;

  // Reads the holiday file. A file that exists and is read replaces the list (sorted); a
  // missing or unreadable file leaves the list as it was. True when the file was read.
  bool LoadSpecialDays();
  // Writes the special days not marked deleted into the holiday file, keeping the file's other
  // lines. False when no file is set, when an existing file could not be read (it is then
  // left alone rather than rebuilt without its other lines), or when writing failed.
  bool SaveSpecialDays() const;

private:
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  TQAVHolidayList fList;
  bool fSorted = true;
  std::string fSpecialFile;
  bool fSpecialFileDefault = false;
  bool fRefreshSpecial = false;
};
