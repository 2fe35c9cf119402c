#pragma once

#include "TDateTime.h"

#include <string>
#include <vector>

// A growable list of dates: the days a calendar panel marks with Ctrl+click, or those it refuses
// to mark. An index outside the list reads as 0 and is ignored by Insert and Delete; a value
// that is not a finite number is never stored.
class TQAVDateList {
public:
  int Count() const { return static_cast<int>(fDates.size()); }
  TDateTime Date(int index) const;

  void Append(TDateTime date);
  // Appends only when no entry lies on the same day.
  void AppendUnique(TDateTime date);
  // Inserts before the entry at index, 0 .. Count - 1.
  void Insert(int index, TDateTime date);
  void Delete(int index);
  void Clear() { fDates.clear(); }
  // Ascending by value.
  void Sort();
  // The index of the first entry on the same whole day, or -1.
  int FindDate(TDateTime date) const;

  // The entries as DateToStrBlank texts, and as DateTimeToStrBlank texts, in list order.
  std::vector<std::string> AsDateStrings() const;
  std::vector<std::string> AsDateTimeStrings() const;

private:
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  std::vector<TDateTime> fDates;
};
