#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The answer to one input, in the shape both output forms print: the envelope of a JSON line
// and the rows of a plain table. Texts are views into storage the caller keeps alive.

// A displayed text, a check box, a number or a list of lines.
using ReportValue = std::variant<std::string_view, bool, long long, std::vector<std::string>>;

// How a field appears in the plain table; JSON lists every field.
enum class PlainRow {
  Line,         // its own line: caption, then value
  JoinPrevious, // a further component of the row above (the year/month/day fields)
  Omit,         // repeats what other rows show
};

struct ReportField {
  std::string_view Name;    // the field's name, the JSON key
  std::string_view Caption; // the plain table's caption
  ReportValue Value;
  PlainRow Plain = PlainRow::Line;
};

struct Report {
  std::string_view Command;
  std::string_view Input;
  std::optional<std::string_view> Subject;
  std::vector<ReportField> Fields;
  std::optional<std::string> Log;    // the calculation line with the designed log boxes
  std::optional<std::string> LogAll; // with every log box checked
};

// One JSON object and a line break.
void AppendJsonReport(std::string& out, const Report& report);
// {"command":...,"input":...,"error":...} and a line break.
void AppendJsonError(std::string& out, std::string_view command, std::string_view input,
                     std::string_view message);
// The subject (when there is one) as a heading, then one indented line per row with the
// captions aligned, then an empty line.
void AppendPlainReport(std::string& out, const Report& report);
