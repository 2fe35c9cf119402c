/*
 * Stores dates as raw TDateTime values and rejects non-finite ones at each entry point, so Sort
 * can compare them with a plain "<". Valid checks indexes, and questions about a whole day go
 * through SameDate.
 */
#include "QAVDateList.h"

#include "DateText.h"
#include "QAVKITDateTime.h"

#include <algorithm>
#include <cmath>

TDateTime TQAVDateList::Date(int index) const {
  // An index outside 0 .. Count - 1 reads as 0, which is indistinguishable from a stored 0.
  return Valid(index) ? fDates[static_cast<size_t>(index)] : 0;
}

// A value that is not a number has no day and would break the ordering of Sort.
void TQAVDateList::Append(TDateTime date) {
  if (std::isfinite(date))
    fDates.push_back(date);
}

void TQAVDateList::AppendUnique(TDateTime date) {
  if (FindDate(date) < 0)
    Append(date);
}

void TQAVDateList::Insert(int index, TDateTime date) {
  // Index Count is refused too, so Insert cannot append; Append does that.
  if (Valid(index) && std::isfinite(date))
    fDates.insert(fDates.begin() + index, date);
}

void TQAVDateList::Delete(int index) {
  if (Valid(index))
    fDates.erase(fDates.begin() + index);
}

void TQAVDateList::Sort() { std::sort(fDates.begin(), fDates.end()); }

int TQAVDateList::FindDate(TDateTime date) const {
  // This is a linear search, so it also works on an unsorted list.
  const auto found = std::find_if(fDates.begin(), fDates.end(),
                                  [date](TDateTime entry) { return SameDate(entry, date); });
  return found == fDates.end() ? -1 : static_cast<int>(found - fDates.begin());
}

std::vector<std::string> TQAVDateList::AsDateStrings() const {
  std::vector<std::string> texts;
  texts.reserve(fDates.size());
  for (const TDateTime date : fDates)
    texts.push_back(DateToStrBlank(date));
  return texts;
}

std::vector<std::string> TQAVDateList::AsDateTimeStrings() const {
  std::vector<std::string> texts;
  texts.reserve(fDates.size());
  for (const TDateTime date : fDates)
    texts.push_back(DateTimeToStrBlank(date));
  return texts;
}
