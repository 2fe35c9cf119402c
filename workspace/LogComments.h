#pragma once

#include "TDateTime.h"

#include <string>
#include <vector>

// What the log comments dialog last transferred: the heading the user puts into the log. One
// record for the whole run, never saved; the next heading starts from the last one.
struct TLogComments {
  bool IncludeTitle = true;
  std::string Title;
  bool IncludeAuthor = true;
  std::string Author; // the configuration name at start
  int TimeStamp = 0;  // 0 no stamp, 1 date only, 2 date and time
};

// The record of the run; the data module sets its author at start-up.
extern TLogComments LogComments;

// The line that closes every heading: 51 hyphens.
inline constexpr const char* LogCommentSeparator =
    "---------------------------------------------------";

// The lines a heading appends to the log, in order: the title and the author where included
// (empty texts give empty lines), the stamp of `now` by TimeStamp, then the separator.
std::vector<std::string> LogCommentLines(const TLogComments& comments, TDateTime now);
