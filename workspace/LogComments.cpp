/*
 * Keeps the run's heading record and turns it into the lines that a heading appends to the log.
 */
#include "LogComments.h"

#include "DateText.h"

TLogComments LogComments;

std::vector<std::string> LogCommentLines(const TLogComments& comments, TDateTime now) {
  std::vector<std::string> lines;
  if (comments.IncludeTitle)
    lines.push_back(comments.Title);
  if (comments.IncludeAuthor)
    lines.push_back(comments.Author);
  // Any TimeStamp value other than 1 or 2 adds no stamp line.
  if (comments.TimeStamp == 1)
    lines.push_back(DateToStrBlank(now));
  else if (comments.TimeStamp == 2)
    lines.push_back(DateToStrBlank(now) + ' ' + TimeToStrHM(now));
  lines.emplace_back(LogCommentSeparator);
  return lines;
}
