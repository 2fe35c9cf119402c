#include "ScreenReport.h"

namespace {

// A row without a caption is a further component of the row above when it is shown; a hidden
// one only gathers what the shown rows hold.
PlainRow PlainRowOf(const ResultRow& row) {
  if (!row.Caption.empty())
    return PlainRow::Line;
  return row.Hidden ? PlainRow::Omit : PlainRow::JoinPrevious;
}

// The inputs as displayed, without the separator that leads into the calculation line: the
// trailing blanks and the year screen's colon.
std::string_view SubjectText(std::string_view subject) {
  subject = subject.substr(0, subject.find_last_not_of(' ') + 1);
  if (subject.ends_with(':'))
    subject.remove_suffix(1);
  return subject;
}

} // namespace

ScreenReporter::ScreenReporter(ResultRows rows, LogLine logLine)
    : rows_(rows), logLine_(logLine), designed_(DesignedLogStates(rows)), all_(AllLogStates(rows)) {
}

void ScreenReporter::Fill(Report& report, const ScreenOutput& output) const {
  if (!output.Subject.empty())
    report.Subject = SubjectText(output.Subject);
  report.Fields.clear();
  report.Fields.reserve(rows_.size() + output.CheckBoxes.size());
  for (std::size_t i = 0; i < rows_.size(); ++i)
    report.Fields.push_back({rows_[i].Field, rows_[i].Caption, std::string_view(output.Texts[i]),
                             PlainRowOf(rows_[i])});
  for (const auto& [name, checked] : output.CheckBoxes)
    report.Fields.push_back({name, name, checked});
  report.Log = logLine_(output, rows_, designed_);
  report.LogAll = logLine_(output, rows_, all_);
}
